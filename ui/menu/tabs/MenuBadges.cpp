/*
 * Drives three badges from signals, each in its own way: the support badge switches its image on
 * or off, the daily badge switches its whole object, and the store badge turns its object off
 * once. Construct subscribes and sets the first state, so a badge is right before any signal
 * comes. The subscription tokens live in the badges, since the handlers of the first two call back
 * through this.
 */
#include "ui/menu/tabs/MenuBadges.h"

#include "app/text/LocalizationChangedSignal.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"

namespace ui {

namespace {

// Subscribes the callback to one signal type and keeps the token in the caller's list, which sets
// how long the subscription lasts. A null bus or an undeclared signal adds nothing.
template <class TSignal>
void Hear(platform::signals::SignalBus* bus, std::vector<platform::signals::SubscriptionToken>& into,
          std::function<void()> then) {
    if (bus == nullptr || !bus->IsDeclared<TSignal>()) return;
    into.push_back(bus->Subscribe<TSignal>([then = std::move(then)](const TSignal&) { then(); }));
}

}  // namespace

void UIHelpshiftNotification::Construct(platform::signals::SignalBus& signalBusRef,
                                        online::IHelpshiftSystem* helpshiftSystem) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    _helpshiftSystem = helpshiftSystem;
    if (signalBus != nullptr && signalBus->IsDeclared<online::HelpshiftNotificationUpdatedSignal>()) {
        // Assigning the token replaces the one held before, so this badge keeps one subscription
        // even if constructed again.
        _subscription =
            signalBus->Subscribe<online::HelpshiftNotificationUpdatedSignal>([this](const auto&) { Refresh(); });
    }
    Refresh();
}

void UIHelpshiftNotification::Refresh() {
    platform::ui::Image* image = _image.Get();
    // Without an assigned image, the one on the badge's own object is used; it is looked up on
    // each refresh and not stored.
    if (image == nullptr) image = gameObject().GetComponent<platform::ui::Image>();
    if (image == nullptr) return;
    // Only the image is switched, so the object stays active. A count of 0 or no support system
    // turns it off, while a count of 3 turns it on.
    image->SetEnabled(_helpshiftSystem != nullptr && _helpshiftSystem->GetNotificationCount() > 0);
}

void UIHelpshiftNotification::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_image", _image);
}

void UINotificationDaily::Construct(platform::signals::SignalBus& signalBusRef,
                                    meta::DailyRewardsManager* dailyRewardsManager) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    // Without a manager the probe is left as it was, so one given through SetProbe before
    // Construct stays in use. With a manager, that earlier probe is replaced.
    if (dailyRewardsManager != nullptr) {
        _probe = [dailyRewardsManager] { return dailyRewardsManager->IsOpen() && dailyRewardsManager->IsUnlocked(); };
    }
    const auto refresh = [this] { Refresh(); };
    Hear<app::LocalizationChangedSignal>(signalBus, _subscriptions, refresh);
    Hear<meta::DailyRewardsUpdatedSignal>(signalBus, _subscriptions, refresh);
    Hear<level::LevelSettingsUpdatedSignal>(signalBus, _subscriptions, refresh);
    Refresh();
}

void UINotificationDaily::Refresh() {
    bool shown = false;
    try {
        // An empty probe counts as no reward; testing it first avoids the exception that calling
        // an empty std::function throws.
        shown = _probe && _probe();
    } catch (const std::exception&) {
        return;  // the badge keeps its state
    }
    // Hiding the object leaves its subscriptions in place, so a later signal can show it again.
    gameObject().SetActive(shown);
    if (platform::ui::Text* count = _count.Get()) count->SetText(shown ? "1" : "0");
}

void UINotificationDaily::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_count", _count);
}

void UINotificationMarket::Construct(platform::signals::SignalBus& signalBusRef) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    gameObject().SetActive(false);
    // The handlers do nothing, so these signals leave the badge in the inactive state set above.
    const auto ignore = [] {};
    Hear<meta::SaleManagerUpdatedSignal>(signalBus, _subscriptions, ignore);
    Hear<app::LocalizationChangedSignal>(signalBus, _subscriptions, ignore);
    Hear<meta::DailyRewardsUpdatedSignal>(signalBus, _subscriptions, ignore);
    Hear<level::LevelSettingsUpdatedSignal>(signalBus, _subscriptions, ignore);
}

}  // namespace ui
