/*
 * Draws one event's chest, counter and bar, and decides what a tap does. Initialize takes the
 * event and calls UpdateState, which reads the save profile and the event, hides or fills the
 * widget, and ends in SetupBarAndAnimation. OnOpenClick asks the parent FloatingChestsWindow for
 * its shared bubble or opens a ChestWindow, then runs UpdateState again. Items from the win window
 * live in two local counters, raised by IncreaseCount and added to the event's own count for
 * display.
 */
#include "ui/menu/floating/FloatingEventLevelChest.h"

#include "app/flow/GameSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/GenericEvent.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <algorithm>
#include <chrono>

namespace ui {

void SetupFloatingBar(platform::ui::Text* counter, platform::ui::Image* fill, int count, int maximum) {
    // The text is not clamped, unlike the fill: 7 of 5 reads "7/5", while the fill's 1.4 becomes
    // 1.
    if (counter != nullptr) counter->SetText(std::to_string(count) + "/" + std::to_string(maximum));
    if (fill == nullptr) return;
    // A bar without a maximum shows empty.
    const float ratio = maximum > 0 ? static_cast<float>(count) / static_cast<float>(maximum) : 0.0f;
    fill->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

void FloatingEventLevelChest::Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager,
                                        WindowManager* windowManager, meta::ChestManager* chestManager,
                                        online::INetworkTimeManager* networkTimeManager,
                                        core::ILocalizationSystem* localizationSystem) {
    _signalBus = &signalBus;
    _saveManager = saveManager;
    _windowManager = windowManager;
    _chestManager = chestManager;
    _networkTimeManager = networkTimeManager;
    _localizationSystem = localizationSystem;
    if (_signalBus != nullptr) {
        // The handlers capture this, so their tokens are kept until Dispose drops them. Leaving
        // the Victory state zeroes both win counters, or the next win would start with the last
        // level's items on top.
        _subscriptions.push_back(_signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) {
                if (s && s->OldGameState == save::GameState::Victory) {
                    _winWindowCount = 0;
                    _winDoubleCount = 0;
                }
            }));
        _subscriptions.push_back(_signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { LocalizeHalloween(); }));
    }
    LocalizeHalloween();
}

// The game's button makes its click list when it is injected, after this widget.
void FloatingEventLevelChest::Start() {
    if (UIButton2022* button = _getButton.Get()) _click = button->onClick().Add([this] { OnOpenClick(); });
}

// Reached through IDisposable and through OnDestroy, so it may run twice; the second run finds
// nothing left to drop.
void FloatingEventLevelChest::Dispose() {
    _click = {};
    _subscriptions.clear();
}

void FloatingEventLevelChest::LocalizeHalloween() {
    platform::ui::Text* text = _halloweenGetText.Get();
    if (text == nullptr) return;
    // Without a localization system the raw key is shown.
    text->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.window.halloween.evidance_find")
                                                 : std::string("ui.window.halloween.evidance_find"));
}

core::DateTime FloatingEventLevelChest::Now() const {
    // Without a time manager the default DateTime is returned, and IsFinished is judged against
    // that, not against the device clock.
    if (_networkTimeManager == nullptr) return {};
    return std::chrono::time_point_cast<std::chrono::milliseconds>(_networkTimeManager->GetUTCDateTimeWithTimeZone());
}

void FloatingEventLevelChest::Initialize(std::shared_ptr<meta::IEvent> event) {
    _eEvent = std::move(event);
    UpdateState();
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // State and time are separate tests: an event still listed as Active may already count as
    // finished at Now(). The chest then acts at once as if it had been tapped.
    if (_eEvent && profile != nullptr && profile->GetIsEventABTest() && _eEvent->GetEventState() != meta::EEventState::Planned &&
        _eEvent->IsFinished(Now())) {
        OnOpenClick();
    }
}

void FloatingEventLevelChest::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const bool shown = profile != nullptr && profile->GetIsEventABTest() && _eEvent &&
                       _eEvent->GetEventState() != meta::EEventState::Planned &&
                       _eEvent->GetEventState() != meta::EEventState::Closed;
    // Clearing Enabled makes GetCurrentEventChest pass this widget over. Nothing in this method
    // sets it again; the window does so before it calls Initialize.
    if (!shown) {
        gameObject().SetActive(false);
        Enabled = false;
        return;
    }
    gameObject().SetActive(true);
    UIButton2022* button = _getButton.Get();
    // Off until the event proves to be a collect-item one, so the story's button does not react to
    // taps.
    if (button != nullptr) button->SetInteractable(false);
    const meta::EventSkin* skin = _eEvent->GetSkin();
    platform::anim::SkeletonGraphic* graphic = _skeletonGraphic.Get();
    if (graphic != nullptr && skin != nullptr) {
        graphic->SetMaterialName(skin->Animation.Material);
        if (graphic->skeletonDataAsset() != nullptr) {
            try {
                graphic->Initialize(true);
            } catch (const std::exception&) {
                // The widget keeps its last look; the bar still shows.
            }
        }
    }
    // Both story parts are hidden first, because the widget may have shown a story before. The
    // story branch turns the loupe back on; the other part waits for ActivateHalloween.
    if (platform::ui::Image* loupe = _halloweenLoupe.Get()) loupe->gameObject().SetActive(false);
    if (platform::engine::SceneObject* get = _halloweenGet.Get()) get->SetActive(false);
    if (const auto* collect = dynamic_cast<const meta::IEventCollectItemOnLevel*>(_eEvent.get())) {
        // The doubled counter replaces the plain one as soon as it reaches 1; they are not summed.
        // With 4 stored and 2 won the count is 6; once 3 doubled items have come it is 7, not 9.
        _count = collect->GetCurrentCount() + (_winDoubleCount >= 1 ? _winDoubleCount : _winWindowCount);
        _maxCount = collect->GetMaximumCount();
        if (graphic != nullptr) graphic->gameObject().SetActive(true);
        if (button != nullptr) button->SetInteractable(true);
    } else if (const auto* story = dynamic_cast<const meta::IEventHalloween*>(_eEvent.get())) {
        // After StopUpdate the last count and maximum stay frozen until ActivateHalloween.
        // Otherwise the count is the number of true flags: true, false, true gives 2.
        if (!_stopUpdate) {
            const std::vector<bool>& found = story->GetEvidenceProgress();
            _count = static_cast<int>(std::count(found.begin(), found.end(), true));
            _maxCount = story->GetEvidanceCount();
        }
        if (platform::ui::Image* loupe = _halloweenLoupe.Get()) loupe->gameObject().SetActive(true);
        if (graphic != nullptr) graphic->gameObject().SetActive(false);
    }
    // Stored and newly won items together may pass the target; 12 of 10 is shown as 10/10.
    _count = std::min(_count, _maxCount);
    SetupBarAndAnimation(_count, _maxCount, skin != nullptr ? &skin->Animation : nullptr);
}

void FloatingEventLevelChest::SetupBarAndAnimation(int count, int maximum, const meta::ChestAnimationSettings* animation) {
    platform::anim::SkeletonGraphic* graphic = _skeletonGraphic.Get();
    if (graphic != nullptr && animation != nullptr && graphic->animationState() != nullptr) {
        // At 9 of 10 the chest loops its idle animation; at 10 of 10 it switches to the pre-open
        // one.
        const std::string& name = count < maximum ? animation->IdleAnimationName : animation->PreOpenIdleAnimationName;
        try {
            graphic->animationState()->SetAnimation(0, name, true);
        } catch (const std::exception&) {
            // An animation the skeleton lacks leaves the last one playing.
        }
    }
    SetupFloatingBar(_counter.Get(), _fill.Get(), count, maximum);
}

platform::engine::Vector3 FloatingEventLevelChest::GetBubblePosition() const {
    const UIButton2022* button = _getButton.Get();
    return button != nullptr ? button->gameObject().transform().position() : gameObject().transform().position();
}

void FloatingEventLevelChest::OnOpenClick() {
    const auto* collect = dynamic_cast<const meta::IEventCollectItemOnLevel*>(_eEvent.get());
    if (collect != nullptr) {
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        const int onThisLevel = profile != nullptr ? profile->GetCollectEventItem() : 0;
        const bool won = meta::IsProgressComplete(_eEvent->GetProgress());
        const bool finished = _eEvent->IsFinished(Now());
        // Subtracting this level's items tells whether the target was already met before it. With
        // 12 collected, 3 of them here, and a maximum of 10, 9 is below 10 and the event is won,
        // so the bubble shows. Once this level's share is 0 again, 12 is not below 10 and the
        // chest window opens. An event that finished unwon also goes there, with won false.
        if (collect->GetCurrentCount() - onThisLevel < collect->GetMaximumCount() && (won || !finished)) {
            FloatingChestsWindow* window = GetComponentInParent<FloatingChestsWindow>(true);
            if (window != nullptr && _chestManager != nullptr) {
                window->ShowBubble(GetBubblePosition(), _chestManager->GetEventReward(*_eEvent), Position);
            }
        } else {
            ShowChestWindow(won);
        }
    }
    UpdateState();
}

void FloatingEventLevelChest::ShowChestWindow(bool won) {
    if (!_eEvent || _windowManager == nullptr) return;
    auto extra = std::make_shared<ChestWindow::ChestWindowEventParams>();
    extra->EventType = _eEvent->GetEventType();
    extra->EventId = _eEvent->GetId();
    if (_chestManager != nullptr) {
        // A won event offers its reward, a lost one its consolation. Without a chest manager
        // Rewards keeps its default.
        extra->Rewards = won ? _chestManager->GetEventReward(*_eEvent) : _chestManager->GetEventConsolation(*_eEvent);
    }
    ChestWindow::WindowParams params;
    params.WindowType = ChestWindow::ChestWindowType::Event;
    params.AdditionalParams = std::move(extra);
    // Its claim closes the event, so the chest pays once.
    _windowManager->Show<ChestWindow>({std::any(params)});
}

void FloatingEventLevelChest::IncreaseCount(bool doubled) {
    ++(doubled ? _winDoubleCount : _winWindowCount);
    if (platform::anim::SkeletonGraphic* graphic = _skeletonGraphic.Get()) {
        platform::tween::DOPunchPosition(graphic->gameObject().transform(), {0.0f, 1.0f, 0.0f}, 0.3f, 10, 1.0f);
    }
    if (platform::ui::Text* counter = _counter.Get()) {
        platform::tween::DOPunchPosition(counter->gameObject().transform(), {0.0f, 5.0f, 0.0f}, 0.3f, 10, 1.0f);
    }
    // The chest is passed as a parameter, not captured: the lambda is a temporary that is gone
    // once this statement ends, and a coroutine resumed after co_await would read its captures
    // from a dead object. The reference parameter is kept in the coroutine's own frame.
    platform::routines::StartRoutine(*this, [](FloatingEventLevelChest& self) -> platform::routines::Routine {
        // Half of the 0.3 second punch, so the number changes while the counter is still moving.
        co_await platform::routines::WaitForSecondsRealtime(0.15f);
        self.UpdateState();
    }(*this));
}

// Ends the freeze set by StopUpdate. UpdateState hides the object shown here, so a refresh has to
// come before this call, not after it.
void FloatingEventLevelChest::ActivateHalloween() {
    if (platform::engine::SceneObject* get = _halloweenGet.Get()) get->SetActive(true);
    _stopUpdate = false;
}

void FloatingEventLevelChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Counter", _counter);
    fields.Field("Fill", _fill);
    fields.Field("SkeletonGraphic", _skeletonGraphic);
    fields.Field("GetButton", _getButton);
    fields.Field("ChestPosition", Position);
    fields.Field("HalloweenGetText", _halloweenGetText);
    fields.Field("HalloweenLoupe", _halloweenLoupe);
    fields.Field("HalloweenGet", _halloweenGet);
    fields.Field("BubblePosition", _bubblePosition);
}

}  // namespace ui
