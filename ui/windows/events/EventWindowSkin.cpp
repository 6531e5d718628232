/*
 * Fills an event banner panel and keeps its countdown current. Show takes the event, sets up
 * rewards, chest animation, pictures and collect count, and activates the object last, so the
 * panel appears already filled. Update then refreshes the timer until Hide clears the showing
 * flag. The current event is shared by the timer and the animation choice, and a missing event,
 * skin or widget just skips its part.
 */
#include "ui/windows/events/EventWindowSkin.h"

#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/GenericEvent.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/events/EventChestSet.h"

#include <chrono>

namespace ui {

void EventWindowSkin::Construct(online::INetworkTimeManager* networkTimeManager,
                                core::ILocalizationSystem* localizationSystem, meta::ChestManager* chestManager,
                                IUIIconLocator* iconLocator) {
    // Any of these may be null; each is tested where it is used.
    _networkTimeManager = networkTimeManager;
    _localizationSystem = localizationSystem;
    _chestManager = chestManager;
    _iconLocator = iconLocator;
}

void EventWindowSkin::Show(std::shared_ptr<meta::IEvent> event) {
    _isShowing = true;
    _currentEvent = std::move(event);
    // SetTimer clamps its value to zero or more, so -1 never equals a real second and the text is
    // written anew for this event.
    _shownSeconds = -1;
    EventChestSet* chestSet = _eventChestSet.Get();
    const meta::EventSkin* skin = _currentEvent ? _currentEvent->GetSkin() : nullptr;
    if (chestSet != nullptr && _currentEvent && _chestManager != nullptr) {
        // The rewards go in before Open is called on the chest set below.
        chestSet->SetRewards(_chestManager->GetEventReward(*_currentEvent));
    }
    if (platform::anim::SkeletonGraphic* chest = _chestAnimation.Get(); chest != nullptr && skin != nullptr) {
        // The material is set before Initialize(true) rebuilds the skeleton. A broken asset costs
        // the chest its animation and leaves an error line, while the rest of the panel is still
        // filled.
        chest->SetMaterialName(skin->Animation.Material);
        if (chest->skeletonDataAsset() != nullptr) {
            try {
                chest->Initialize(true);
            } catch (const std::exception& error) {
                core::LogSystem::Error(std::string("[EventWindowSkin] Chest animation broken: ") + error.what());
            }
        }
    }
    // Must follow Initialize, since UpdateAnimation gives up when there is no animation state yet.
    UpdateAnimation();
    if (chestSet != nullptr) chestSet->Open();
    SetTimer();
    if (skin != nullptr) {
        if (platform::ui::Image* image = _eventImage.Get()) image->SetSprite(skin->BriefingBackground);
        if (platform::ui::Image* image = _characterImage.Get()) image->SetSprite(skin->Characters);
    }
    // Only events with the collect interface show an item and a count; for others, and for no
    // event, the cast gives null and the item image is hidden.
    const auto* collect = dynamic_cast<const meta::IEventCollectItemOnLevel*>(_currentEvent.get());
    if (platform::ui::Image* item = _itemImage.Get()) {
        item->gameObject().SetActive(collect != nullptr);
        if (collect != nullptr && _iconLocator != nullptr) {
            // The icon may arrive after the image is gone, so the callback holds an ObjectRef and
            // asks it again instead of keeping the raw pointer.
            platform::engine::ObjectRef<platform::ui::Image> target(item);
            _iconLocator->GetItemIconAsync(collect->GetItemType(), [target](const std::string& icon) {
                if (platform::ui::Image* alive = target.Get()) alive->SetSprite(icon);
            });
        }
    }
    if (platform::ui::Text* count = _itemCount.Get(); count != nullptr && collect != nullptr) {
        // With 3 of 10 items collected this reads "3/10".
        count->SetText(std::to_string(collect->GetCurrentCount()) + "/" + std::to_string(collect->GetMaximumCount()));
    }
    gameObject().SetActive(true);
}

void EventWindowSkin::UpdateAnimation() {
    platform::anim::SkeletonGraphic* chest = _chestAnimation.Get();
    const meta::EventSkin* skin = _currentEvent ? _currentEvent->GetSkin() : nullptr;
    if (chest == nullptr || skin == nullptr || chest->animationState() == nullptr) return;
    // A complete event loops the pre-open idle on track 0, any other the plain idle. A name the
    // skeleton lacks throws and is logged below.
    const std::string& name = meta::IsProgressComplete(_currentEvent->GetProgress()) ? skin->Animation.PreOpenIdleAnimationName
                                                                                    : skin->Animation.IdleAnimationName;
    try {
        chest->animationState()->SetAnimation(0, name, true);
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[EventWindowSkin] No chest animation ") + name + ": " + error.what());
    }
}

std::string EventWindowSkin::BuildTimePart(std::string_view key, long long value) const {
    const std::string arg[] = {std::to_string(value)};
    // Without localization the bare number is returned, so the countdown still shows its figures.
    return _localizationSystem != nullptr ? _localizationSystem->_(key, arg) : arg[0];
}

// Called every frame while shown, but the text is rebuilt only when the whole second changes. For
// 93784 seconds the parts are 93784 / 86400 = 1 day, 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes
// and 4 seconds.
void EventWindowSkin::SetTimer() {
    long long seconds = 0;
    if (_currentEvent && _networkTimeManager != nullptr) {
        const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(
            _networkTimeManager->GetUTCDateTimeWithTimeZone());
        seconds = std::chrono::floor<std::chrono::seconds>(_currentEvent->GetLastTime(now)).count();
    }
    // Time past the end counts as zero, as does having no event or no clock.
    if (seconds < 0) seconds = 0;
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    platform::ui::Text* timer = _timerText.Get();
    if (timer == nullptr) return;
    const long long days = seconds / 86400;
    std::string text;
    if (days > 0) text = BuildTimePart("ui.market.sale.countdown.days", days) + " ";
    text += BuildTimePart("ui.market.sale.countdown.hours", seconds % 86400 / 3600) + " ";
    text += BuildTimePart("ui.market.sale.countdown.minutes", seconds % 3600 / 60) + " ";
    text += BuildTimePart("ui.market.sale.countdown.seconds", seconds % 60);
    timer->SetText(std::move(text));
}

void EventWindowSkin::Update() {
    if (_isShowing) SetTimer();
}

void EventWindowSkin::Hide() {
    // The event stays held after hiding, until the next Show replaces it.
    _isShowing = false;
    gameObject().SetActive(false);
}

void EventWindowSkin::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_timerText", _timerText);
    fields.Field("_eventImage", _eventImage);
    fields.Field("_characterImage", _characterImage);
    fields.Field("_itemImage", _itemImage);
    fields.Field("_itemCount", _itemCount);
    fields.Field("_chestAnimation", _chestAnimation);
    fields.Field("_eventChestSet", _eventChestSet);
}

}  // namespace ui
