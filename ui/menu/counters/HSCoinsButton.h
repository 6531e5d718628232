#pragma once
// The home screen's coin counter: the wallet's count in groups of three
// digits split by a blank ("1 234 567"), refreshed on every coin change; a
// landing place of flying coins; a tap opens the coin store.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/counters/FlyInTarget.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace meta {
class ICoinManager;
}

namespace ui {

class HSCoinsButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSCoinsButton";
    using InjectBase = HomeScreenButton;
    void Construct(meta::ICoinManager* coinManager);

    void UpdateState();
    // "#,0" with a blank as the group separator.
    static std::string FormatCount(std::int64_t count);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _coinsValue;
    meta::ICoinManager* _coinManager = nullptr;
    FlyInTarget _flyIn{fx::UIDisplayElementType::CoinCounter};
    platform::signals::SubscriptionToken _coinsUpdated;
};

}  // namespace ui
