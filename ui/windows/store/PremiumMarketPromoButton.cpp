/*
 * Shows the cross-promotion's reward on the store's button and takes the button's enabled state
 * from the promotion manager.
 */
#include "ui/windows/store/PremiumMarketPromoButton.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Text.h"

#include <string>

namespace ui {

// Without a manager the entry counts as disabled.
bool PremiumMarketPromoButton::IsEnabled() const {
    return CrossPromoButtonManager != nullptr && CrossPromoButtonManager->IsStoreEnabled();
}

void PremiumMarketPromoButton::UpdateState(EState state) {
    BasePromoButton::UpdateState(state);
    // Written after the base has handled the state; without a manager the text stays as it was.
    if (auto* reward = RewardCount.Get(); reward != nullptr && CrossPromoButtonManager != nullptr) {
        reward->SetText(std::to_string(CrossPromoButtonManager->GetReward()));
    }
}

void PremiumMarketPromoButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    BasePromoButton::DescribeFields(fields);
    fields.Field("RewardCount", RewardCount);
}

}  // namespace ui
