/*
 * Runs the five-streak window from its show to the opening of the map. The show picks a skin by
 * event id and hands a running streak to the map window; a continue click checks the pack and goes
 * to TryOpenMap, which opens the map at once or starts a routine that waits for it. The routine
 * handle marks a wait in progress and is shared by the steps that start, end or cancel one. A
 * pack-loading signal that arrives later gives the map its event again and frees the continue
 * button.
 */
#include "ui/windows/events/strike5/EventStrike5Window.h"

#include "core/logging/LogSystem.h"
#include "meta/events/IEvent.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/events/EventPackCheck.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <algorithm>

namespace ui {

// EventType is not checked; one missing sprite or material name is enough to make the entry
// invalid.
bool EventStrike5Window::WindowSkinSettings::IsValid() const {
    return !BackgroundSprite.empty() && !RewardButtonSprite.empty() && !ExitButtonSprite.empty() &&
           !HeaderFontMaterial.empty();
}

// An empty list is refused explicitly, because all_of answers true for an empty range.
bool EventStrike5Window::IsWindowSkinSettingsValid(const std::vector<WindowSkinSettings>& settings) {
    return !settings.empty() &&
           std::all_of(settings.begin(), settings.end(), [](const WindowSkinSettings& s) { return s.IsValid(); });
}

void DescribeFields(platform::engine::FieldVisitor& fields, EventStrike5Window::WindowSkinSettings& settings) {
    fields.Field("EventType", settings.EventType);
    fields.Field("BackgroundSprite", settings.BackgroundSprite);
    fields.Field("RewardButtonSprite", settings.RewardButtonSprite);
    fields.Field("ExitButtonSprite", settings.ExitButtonSprite);
    fields.Field("HeaderFontMaterial", settings.HeaderFontMaterial);
}

void EventStrike5Window::Construct(online::PackManager* packManager, online::IFreeSpaceManager* freeSpaceManager) {
    _packManager = packManager;
    _freeSpaceManager = freeSpaceManager;
    // The base registered the window with the menu manager already.
    // A context without pack downloads declares no pack signal.
    if (_signalBus != nullptr && _signalBus->IsDeclared<LoadingPackSignal>()) {
        // The lambda holds a raw this, so the subscription must not outlive the window; Dispose
        // clears the token.
        _packLoaded = _signalBus->Subscribe<LoadingPackSignal>([this](const LoadingPackSignal& s) { OnPackLoaded(s); });
    }
}

void EventStrike5Window::Dispose() {
    EventWindow::Dispose();
    _packLoaded = {};
    StopWait();
}

// Looks the map up on first use and again once the kept reference no longer yields an object.
// Callers must expect null, which is the answer without a menu manager.
EventStrike5MapWindow* EventStrike5Window::MapWindow() {
    if (EventStrike5MapWindow* cached = _mapWindow.Get()) return cached;
    if (_menuWindowManager == nullptr) return nullptr;
    _mapWindow = platform::engine::ObjectRef<EventStrike5MapWindow>(&_menuWindowManager->GetWindow<EventStrike5MapWindow>());
    return _mapWindow.Get();
}

void EventStrike5Window::OnShowBegin(const std::vector<std::any>& args) {
    EventWindow::OnShowBegin(args);
    const std::shared_ptr<meta::IEvent> event = _currentParams->CurrentEvent;
    // Null without an event or for an event of another kind; OnPackLoaded then ignores its
    // signals.
    _strikeEvent = dynamic_cast<const meta::IEventStrikeFive*>(event.get());
    // rfind from position 0 can match only at the front: "halloween_3" gives the seasonal skin,
    // "old_halloween_3" the usual one, as does a missing event.
    UpdateWindowSkin(event && event->GetId().rfind("halloween_", 0) == 0);
    if (event && !IsEventFinished(*event)) {
        if (EventStrike5MapWindow* map = MapWindow()) map->SetParams({event});
    }
}

void EventStrike5Window::UpdateWindowSkin(bool isHalloween) {
    const meta::EEventType wanted = isHalloween ? meta::EEventType::Halloween : meta::EEventType::StrikeFive;
    // The first entry of the wanted type wins. Without one, the pictures and the header stay as
    // they are; there is no fallback to the other look.
    const auto found = std::find_if(_windowSkinSettings.begin(), _windowSkinSettings.end(),
                                    [wanted](const WindowSkinSettings& s) { return s.EventType == wanted; });
    if (found == _windowSkinSettings.end()) {
        core::LogSystem::Error("[EventStrike5Window] Can't find window skin");
        return;
    }
    if (platform::ui::Image* image = _backgroundImage.Get()) image->SetSprite(found->BackgroundSprite);
    if (platform::ui::Image* image = _rewardButtonSprite.Get()) image->SetSprite(found->RewardButtonSprite);
    if (platform::ui::Image* image = _exitButtonSprite.Get()) image->SetSprite(found->ExitButtonSprite);
    if (platform::ui::Text* header = _headerText.Get()) header->SetFontMaterial(found->HeaderFontMaterial);
}

// Continue is active in both states, because a finished streak is also left through it; close goes
// away once the streak is finished.
void EventStrike5Window::SetButtonsState(bool isFinished) {
    if (UIButton2022* next = _continueButton.Get()) next->gameObject().SetActive(true);
    if (UIButton2022* close = _clsButton.Get()) close->gameObject().SetActive(!isFinished);
}

void EventStrike5Window::OnContinueClick() {
    // The event and its finished state are read before the base handles the click, so the choice
    // below rests on the state at the moment of the click.
    const std::shared_ptr<meta::IEvent> event = _currentParams ? _currentParams->CurrentEvent : nullptr;
    const bool finished = event && IsEventFinished(*event);
    EventWindow::OnContinueClick();
    if (!event || finished) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const EventPackCheck check{_packManager, _networkManager, _freeSpaceManager, _windowManager, _menuWindowManager};
    // Without an active profile the check runs for level 0. An answer other than Loaded leaves
    // this window open and the map closed.
    if (check.Run(online::EPackType::Strike5, profile != nullptr ? profile->GetStrikeLevel() : 0) ==
        EventPackAnswer::Loaded) {
        TryOpenMap();
    }
}

void EventStrike5Window::TryOpenMap() {
    // Ends an earlier wait first, so that two routines never race to open the map.
    StopWait();
    EventStrike5MapWindow* map = MapWindow();
    if (map != nullptr && map->IsStrikeLoaded()) {
        OpenMap();
        return;
    }
    _waitStrikeCorutine = platform::routines::StartRoutine(*this, WaitStrikeUntilLoad());
}

void EventStrike5Window::OpenMap() {
    HideThroughMenu();
    // Shown by its own show: the map is not among the manager's open windows.
    if (EventStrike5MapWindow* map = MapWindow()) map->Show({});
}

// Polls once per frame and reaches OpenMap on each way out of the loop: map ready, map missing or
// time used up.
platform::routines::Routine EventStrike5Window::WaitStrikeUntilLoad() {
    float elapsed = 0.0f;
    for (;;) {
        EventStrike5MapWindow* map = MapWindow();
        if (map == nullptr || map->IsStrikeLoaded()) break;
        elapsed += platform::engine::Time::deltaTime();
        // With frames of 0.5 s, elapsed reaches 2.5 on the fifth pass and warns; the sixth makes
        // it 3.0, logs the error and stops waiting.
        if (elapsed >= kMapWaitSeconds) {
            core::LogSystem::Error("[EventStrike5Window] EventStrike5MapWindow Can't load strike map, break wait.");
            break;
        }
        core::LogSystem::Warning("[EventStrike5Window] EventStrike5MapWindow wait strike map.");
        co_await platform::routines::NextFrame();
    }
    // Cleared before OpenMap, because hiding this window leads to StopWait, which would otherwise
    // stop the very routine that is running here.
    _waitStrikeCorutine = {};
    OpenMap();
}

void EventStrike5Window::StopWait() {
    if (_waitStrikeCorutine.IsEmpty()) return;
    platform::routines::StopRoutine(_waitStrikeCorutine);
    _waitStrikeCorutine = {};
}

void EventStrike5Window::OnPackLoaded(const LoadingPackSignal& signal) {
    // Signals before the end of loading are ignored, as are those that come before a show has set
    // the parameters.
    if (signal.State != LevelPackState::End || _strikeEvent == nullptr || !_currentParams) return;
    const std::shared_ptr<meta::IEvent>& event = _currentParams->CurrentEvent;
    if (event && !IsEventFinished(*event)) {
        if (EventStrike5MapWindow* map = MapWindow()) map->SetParams({event});
    }
    // Done for a finished event too, so the button is not left locked after the loading.
    if (UIButton2022* next = _continueButton.Get()) next->SetInteractable(true);
}

// A wait that outlived the window would open the map over whatever the player went on to.
void EventStrike5Window::OnHideComplete() {
    EventWindow::OnHideComplete();
    StopWait();
}

void EventStrike5Window::DescribeFields(platform::engine::FieldVisitor& fields) {
    EventWindow::DescribeFields(fields);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_rewardButtonSprite", _rewardButtonSprite);
    fields.Field("_exitButtonSprite", _exitButtonSprite);
    fields.Field("_windowSkinSettings", _windowSkinSettings);
    fields.Field("_debugIsHalloween", _debugIsHalloween);
}

}  // namespace ui
