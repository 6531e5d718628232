/*
 * Shows one live event as a chest and opens its window on a tap. UpdateState chooses the event and
 * stores it in _currentEvent, where null means hidden; the countdown, the tap and the opening of
 * the window all test it first. Signals lead back to UpdateState, while each frame only refreshes
 * the countdown text. A tap runs the Opening routine, which ends in OpenEventWindow either
 * directly or from the animation's completion callback.
 */
#include "ui/menu/events/UIEventChest.h"

#include "app/flow/GameSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/events/EventManager.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/menu/events/EventClock.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <any>
#include <cmath>
#include <exception>

namespace ui {

namespace {

// Pads to two places: 7 gives "07" and 12 gives "12". Negative values are not handled here;
// FormatRemaining clamps them first.
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void SetActive(platform::engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Stores the dependencies, then subscribes. The pointer arguments may be null and are tested where
// they are used; the signal bus and the event manager are references and must exist. The callbacks
// capture this, so their tokens are kept in _listening until OnDestroy clears them.
void UIEventChest::Construct(platform::signals::SignalBus& signalBus, WindowManager* windowManager,
                             MenuWindowManager* menuWindowManager, meta::IEventManager& eventManager,
                             core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                             online::IPackCollector* packManager, CircleFadeUpperground* circleFade,
                             UILevelChestOld* levelChest, online::INetworkTimeManager* networkTimeManager) {
    _signalBus = &signalBus;
    _windowManager = windowManager;
    _menuWindowManager = menuWindowManager;
    _eventManager = &eventManager;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _packManager = packManager;
    _circleFade = circleFade;
    _levelChest = levelChest;
    _networkTimeManager = networkTimeManager;
    auto& bus = signalBus;
    // Each subscription is made only if the bus declares its signal, so the widget can also be
    // constructed in a context that declares fewer of them.
    if (bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _listening.tokens.push_back(bus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            // State changes that arrive before Initialize are ignored; the other update signals do
            // not test the flag.
            if (_initialized && s && (s->NewGameState == save::GameState::Empty || s->NewGameState == save::GameState::Menu)) {
                UpdateState();
            }
        }));
    }
    if (bus.IsDeclared<meta::EventUpdatedSignal>()) {
        _listening.tokens.push_back(bus.Subscribe<meta::EventUpdatedSignal>([this] { UpdateState(); }));
    }
    if (bus.IsDeclared<TabWindowOpenedSignal>()) {
        _listening.tokens.push_back(bus.Subscribe<TabWindowOpenedSignal>([this](const TabWindowOpenedSignal& s) {
            if (s.Tab != ETabType::Home || _currentEvent == nullptr) return;
            // Opening the home tab acts as a tap once the event has finished. The state is asked
            // again here because it may have changed since the last UpdateState.
            if (_currentEvent->IsFinished(EventNow(_networkTimeManager)) &&
                _currentEvent->GetEventState() != meta::EEventState::Planned) {
                OnOpenClick();
            }
        }));
    }
    if (bus.IsDeclared<online::LoadedLevelPackSignal>()) {
        _listening.tokens.push_back(bus.Subscribe<online::LoadedLevelPackSignal>([this](const online::LoadedLevelPackSignal&) { UpdateState(); }));
    }
    if (platform::ui::Button* button = OpenButton.Get()) {
        _listening.clicks.push_back(button->onClick().Add([this] { OnOpenClick(); }));
        // The click sound is a listener of its own, so it plays even when OnOpenClick returns
        // without opening anything.
        _listening.clicks.push_back(button->onClick().Add([this] {
            if (_signalBus != nullptr) {
                _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
            }
        }));
    }
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    // The widget starts hidden and stays so until an update finds an event to show.
    Hide();
}

// The flag is raised last, so a game state change counts only after the first update is done.
void UIEventChest::Initialize() {
    UpdateState();
    _initialized = true;
}

void UIEventChest::Hide() {
    _currentEvent.reset();
    gameObject().SetActive(false);
}

void UIEventChest::UpdateState() {
    const auto events = _eventManager != nullptr ? _eventManager->GetCurrentEvents() : nullptr;
    // The negative test comes before the cast to an unsigned type. With two current events,
    // positions 0 and 1 pass and 2 hides the widget.
    if (!events || NumberEvent < 0 || static_cast<std::size_t>(NumberEvent) >= events->size()) {
        Hide();
        return;
    }
    // The shared pointer is copied, so the event stays alive through the whole update even if the
    // manager's list changes.
    std::shared_ptr<meta::IEvent> event = (*events)[static_cast<std::size_t>(NumberEvent)];
    if (event == nullptr) {
        Hide();
        return;
    }
    // A Halloween event needs its level pack, and no pack manager counts as not loaded. The
    // LoadedLevelPackSignal subscription runs this again once a pack arrives.
    if (dynamic_cast<const meta::IEventHalloween*>(event.get()) != nullptr &&
        (_packManager == nullptr || !_packManager->IsLoadedCurrentLevelPack(online::EPackType::Halloween))) {
        platform::log::Debug::Log("[EventChest] Halloween pack isn't loaded");
        Hide();
        return;
    }
    const meta::EEventState state = event->GetEventState();
    if (state == meta::EEventState::Planned || state == meta::EEventState::Closed) {
        platform::log::Debug::Log("[EventChest] Event state == " + core::EnumToString(state) + ", disable button");
        Hide();
        return;
    }
    // For a different event the shown second is forgotten, so the next countdown writes its text
    // even if the time left is the same. After Hide the stored event is null, so showing the same
    // event again resets it too.
    if (_currentEvent != event) _shownSeconds = -2;
    _currentEvent = event;
    gameObject().SetActive(true);
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without an active profile nothing counts as pending, so the chest shows the current count
    // and its button is free.
    const int lastLevelItems = profile != nullptr ? profile->GetCollectEventItem() : 0;

    const meta::EventSkin* skin = event->GetSkin();
    platform::anim::SkeletonGraphic* graphic = SkeletonGraphic.Get();
    if (graphic != nullptr && skin != nullptr) {
        graphic->SetMaterialName(skin->Animation.IconMaterial);
        graphic->SetAnimationName(skin->Animation.IconAnimationName);
        try {
            graphic->Initialize(true);
        } catch (const std::exception&) {
            // A skin naming an animation the chest lacks leaves it standing still.
        }
    }
    if (const auto* collect = dynamic_cast<const meta::IEventCollectItemOnLevel*>(event.get())) {
        // The chest shows the state before the last level's items.
        _count = collect->GetCurrentCount() - lastLevelItems;
        _maximum = collect->GetMaximumCount();
    } else {
        // Events that collect nothing get 0 of 1, so they never count as full.
        _count = 0;
        _maximum = 1;
    }
    SetActive(Bar.Get(), true);
    if (graphic != nullptr && graphic->valid() && skin != nullptr && !skin->Animation.IconAnimationName.empty()) {
        try {
            // A time scale of zero holds the animation still; Opening later starts it anew,
            // without looping, to play it.
            graphic->animationState()->SetAnimation(0, skin->Animation.IconAnimationName, true).SetTimeScale(0.0f);
        } catch (const std::exception&) {
        }
    }
    const bool full = _count >= _maximum;
    if (platform::ui::Image* raycast = Raycast.Get()) raycast->gameObject().SetActive(full);
    SetActive(Light.Get(), full);
    // The button waits while the last level's items still arrive; the next update frees it.
    if (platform::ui::Button* button = OpenButton.Get()) button->SetInteractable(lastLevelItems <= 0);
    // Cleared only here, after it was used: the early returns above leave the saved number for a
    // later update that does show an event.
    if (profile != nullptr) profile->SetCollectEventItem(0);
}

// Below a day 3725 seconds give "01:02:05". From a day on only whole days are shown, rounded down:
// 200000 seconds give 2 days. Without a localization the key itself stands in for the word.
std::string UIEventChest::FormatRemaining(const core::ILocalizationSystem* localization, std::int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    constexpr std::int64_t kDay = 24 * 3600;
    if (secondsLeft < kDay) {
        return TwoDigits(secondsLeft / 3600) + ":" + TwoDigits(secondsLeft / 60 % 60) + ":" + TwoDigits(secondsLeft % 60);
    }
    const std::string days = std::to_string(secondsLeft / kDay);
    const std::string counted = localization != nullptr ? localization->_("ui.universal.day", std::vector<std::string>{days})
                                                        : std::string("ui.universal.day");
    return days + " " + counted;
}

void UIEventChest::Update() { RefreshCountdown(); }

void UIEventChest::RefreshCountdown() {
    if (_currentEvent == nullptr) return;
    platform::ui::Text* text = RemainingTime.Get();
    if (text == nullptr) return;
    const core::DateTime now = EventNow(_networkTimeManager);
    // A finished event is marked with -1, which no running countdown should store, so the open
    // text is set once and not on every frame.
    if (_currentEvent->IsFinished(now)) {
        if (_shownSeconds == -1) return;
        _shownSeconds = -1;
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.window.event.open")
                                                     : std::string("ui.window.event.open"));
        return;
    }
    // The cast drops fractions: 59.9 seconds left count as 59.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(_currentEvent->GetLastTime(now)).count();
    if (left == _shownSeconds) return;
    _shownSeconds = left;
    text->SetText(FormatRemaining(_localizationSystem, left));
}

void UIEventChest::OnOpenClick() {
    if (_currentEvent == nullptr || !gameObject().activeInHierarchy()) return;
    const float progress = _currentEvent->GetProgress();
    // Progress is a float, so it is compared with one within a small tolerance: 0.9999995 counts
    // as complete, 0.999 does not.
    const bool complete = std::fabs(1.0f - progress) < 1e-6f * std::max(1.0f, std::fabs(progress));
    const bool allowed = complete || !_currentEvent->IsFinished(EventNow(_networkTimeManager)) ||
                         _currentEvent->GetEventState() == meta::EEventState::Closed;
    if (!allowed) return;
    // A second tap replaces the routine of the first, so at most one Opening is waiting at a time.
    platform::routines::StopRoutine(_routine);
    _routine = platform::routines::StartRoutine(*this, Opening());
}

platform::routines::Routine UIEventChest::Opening() {
    platform::anim::SkeletonGraphic* graphic = SkeletonGraphic.Get();
    const meta::EventSkin* skin = _currentEvent != nullptr ? _currentEvent->GetSkin() : nullptr;
    platform::anim::TrackEntry* entry = nullptr;
    if (graphic != nullptr && graphic->valid() && skin != nullptr) {
        try {
            entry = &graphic->animationState()->SetAnimation(0, skin->Animation.IconAnimationName, false);
        } catch (const std::exception&) {
            entry = nullptr;
        }
    }
    // Without a playable animation there is no completion callback to wait for, so the window
    // opens at once and without the circle.
    if (entry == nullptr) {
        OpenEventWindow();
        co_return;
    }
    co_await platform::routines::WaitForSeconds(kOpenDelaySeconds);
    entry->SetTimeScale(1.0f);
    if (_circleFade != nullptr) _circleFade->Show(transform(), entry->duration(), kCircleFadeValue);
    // The callback may run after the widget is gone, so it holds an object reference and asks it
    // again instead of capturing this.
    platform::engine::ObjectRef<UIEventChest> self = this;
    entry->Complete = [self](platform::anim::TrackEntry&) {
        UIEventChest* chest = self.Get();
        if (chest == nullptr) return;
        if (chest->_circleFade != nullptr) chest->_circleFade->Hide(kCircleHideSeconds);
        chest->OpenEventWindow();
    };
}

// The window type is known only to the Show template, which packs it into the lookup's functions;
// this body therefore needs no template and can stay out of the header. Both functions take a
// WindowManager, which lets them serve the menu's manager as well.
platform::routines::Routine UIEventChest::ShowRoutine(platform::engine::ObjectRef<UIEventChest> self,
                                                     std::vector<std::any> args, WindowLookup lookup) {
    // Read through the reference at every step: the runner may outlive the widget.
    while (true) {
        UIEventChest* chest = self.Get();
        if (chest == nullptr) co_return;
        // Without a menu manager there is nothing to wait for, and the loop ends on its first
        // pass.
        if (chest->_menuWindowManager == nullptr || !chest->_menuWindowManager->IsShowingAny()) break;
        co_await platform::routines::WaitForFrame{};
    }
    UIEventChest* chest = self.Get();
    if (chest == nullptr || chest->_currentEvent == nullptr) co_return;
    // Checked after the wait, not before it: an event still running at this point ends the routine
    // without a window.
    if (!chest->_currentEvent->IsFinished(EventNow(chest->_networkTimeManager))) co_return;
    if (chest->_windowManager != nullptr && lookup.registered(*chest->_windowManager)) {
        lookup.show(*chest->_windowManager, std::move(args));
    } else if (chest->_menuWindowManager != nullptr && lookup.registered(*chest->_menuWindowManager)) {
        lookup.show(*chest->_menuWindowManager, std::move(args));
    } else {
        platform::log::Debug::Log("[EventChest] Window type " + lookup.typeName + " no found in managers");
    }
}

void UIEventChest::OpenEventWindow() {
    if (_currentEvent == nullptr || _menuWindowManager == nullptr) return;
    // The event's interface selects the window, and the collecting kind is tested first, so an
    // event with both interfaces would open EventCollectWindow.
    if (dynamic_cast<const meta::IEventCollectItemOnLevel*>(_currentEvent.get()) != nullptr) {
        _menuWindowManager->Show<EventCollectWindow>({EventWindowArgument<EventCollectWindow>(_currentEvent)});
    } else if (dynamic_cast<const meta::IEventStrikeFive*>(_currentEvent.get()) != nullptr) {
        _menuWindowManager->Show<EventStrike5Window>({EventWindowArgument<EventStrike5Window>(_currentEvent)});
    }
    // The seasonal story's windows are not part of the menu yet.
}

void UIEventChest::MoveToTop() {
    if (_levelChest == nullptr) return;
    // If both share a parent and the level chest is at index 3, the widget asks for 4, directly
    // after it.
    gameObject().SetSiblingIndex(_levelChest->gameObject().GetSiblingIndex() + 1);
}

// The parent, scale and position are saved before the move and the last two written again after
// it, so the widget keeps its local values under the new parent. Only one set is remembered: a
// second call before ResetObject overwrites the first.
void UIEventChest::SetParent(platform::engine::SceneObject* parent) {
    _savedParent = gameObject().parent();
    _savedScale = transform().localScale();
    if (_rectTransform != nullptr) {
        _savedX = _rectTransform->anchoredPosition().x;
        _savedY = _rectTransform->anchoredPosition().y;
    }
    gameObject().SetParent(parent, false);
    transform().SetLocalScale(_savedScale);
    if (_rectTransform != nullptr) _rectTransform->SetAnchoredPosition({_savedX, _savedY});
}

// Counterpart of SetParent, which must come first: until then the saved values are no parent, a
// scale of one and position zero. The update comes last and may hide the widget if its event is no
// longer shown.
void UIEventChest::ResetObject() {
    gameObject().SetParent(_savedParent.Get(), false);
    transform().SetLocalScale(_savedScale);
    if (_rectTransform != nullptr) _rectTransform->SetAnchoredPosition({_savedX, _savedY});
    UpdateState();
}

// Both token lists guard callbacks that capture this, and the routine runs on this object, so all
// three must end before the widget does.
void UIEventChest::OnDestroy() {
    _listening.tokens.clear();
    platform::routines::StopRoutine(_routine);
    _listening.clicks.clear();
}

void UIEventChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("NumberEvent", NumberEvent);
    fields.Field("SkeletonGraphic", SkeletonGraphic);
    fields.Field("RemainingTime", RemainingTime);
    fields.Field("Bar", Bar);
    fields.Field("Light", Light);
    fields.Field("Raycast", Raycast);
    fields.Field("OpenButton", OpenButton);
}

}  // namespace ui
