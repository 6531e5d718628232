#pragma once
// The store's cross-promotion entry: enabled while the promotion is enabled
// in the store, and it shows the promotion's reward.

#include "ui/menu/overlays/BasePromoButton.h"

namespace platform::ui {
class Text;
}

namespace ui {

class PremiumMarketPromoButton : public BasePromoButton {
public:
    bool IsEnabled() const override;
    void UpdateState(EState state) override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> RewardCount;
};

}  // namespace ui
