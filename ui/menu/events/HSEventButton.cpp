/*
 * Shows one live event on a pooled button and opens the window that fits its kind. Reinitialize
 * sets the icon, starts the countdown and, for a streak in progress, a routine that passes the
 * event to the streak map; RefreshTimer then redraws the time until the event finishes. _iconEvent
 * and _shownSeconds record what the picture and text already show and outlive Despawned, so a
 * reused button skips work that would change nothing.
 */
#include "ui/menu/events/HSEventButton.h"

#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/IEvent.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IPackCollector.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/events/EventClock.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <chrono>

namespace ui {

namespace {

constexpr std::string_view kHalloweenPrefix = "halloween_";

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, HSEventButton::IconSettings& settings) {
    fields.Field("EventType", settings.EventType);
    fields.Field("Icon", settings.Icon);
}

void HSEventButton::Construct(core::ILocalizationSystem* localizationSystem,
                              online::INetworkTimeManager* networkTimeManager, online::IPackCollector* packManager) {
    _localizationSystem = localizationSystem;
    _networkTimeManager = networkTimeManager;
    _packManager = packManager;
    _menuWindows.Set(_menuWindowManager);
}

// An empty list counts as invalid, and so does one entry with an empty icon name.
bool HSEventButton::IsIconSettingsValid() const {
    if (_iconSettings.empty()) return false;
    for (const IconSettings& settings : _iconSettings) {
        if (!settings.IsValid()) return false;
    }
    return true;
}

void HSEventButton::Reinitialize(std::shared_ptr<meta::IEvent> event, platform::engine::SceneObject* parent) {
    gameObject().SetParent(parent, false);
    _menuWindows.Refresh();
    _currentEvent = std::move(event);
    if (_currentEvent == nullptr) return;
    // The same event again keeps its picture (its id is not read again).
    if (_iconEvent.lock() != _currentEvent) {
        // The weak reference does not keep a past event alive. Once that event is gone lock()
        // gives null, so a new event at the same address is not mistaken for it.
        _iconEvent = _currentEvent;
        ShowIcon();
    }

    // A handoff still waiting from an earlier call is stopped first; otherwise it could give the
    // map the previous event.
    platform::routines::StopRoutine(_streakMap);
    if (HasStreakProgress()) _streakMap = platform::routines::StartRoutine(*this, HandToStreakMap(_currentEvent));
    _isTimerTicking = true;
}

// The id prefix wins over the event's own type: an id such as "halloween_map" picks the Halloween
// entry whatever GetEventType returns. The first entry of the kind is used; with none, an error is
// logged and the background keeps its previous sprite.
void HSEventButton::ShowIcon() {
    const meta::EEventType kind = _currentEvent->GetId().starts_with(kHalloweenPrefix) ? meta::EEventType::Halloween
                                                                                       : _currentEvent->GetEventType();
    const IconSettings* icon = nullptr;
    for (const IconSettings& settings : _iconSettings) {
        if (settings.EventType == kind) {
            icon = &settings;
            break;
        }
    }
    if (icon == nullptr) {
        core::LogSystem::Error(std::string("[HSEventButton] Can't find Icon for event type = ") + core::EnumToString(kind));
    } else if (platform::ui::Image* background = _backgroundImage.Get()) {
        background->SetSprite(icon->Icon);
    }
}

// The cast gives null for a null event or another kind, which makes this false. Level index 0 does
// not count as progress; index 1 is the first that does.
bool HSEventButton::HasStreakProgress() const {
    const auto* streak = dynamic_cast<const meta::IEventStrikeFive*>(_currentEvent.get());
    return streak != nullptr && _packManager != nullptr &&
           _packManager->IsLoadedCurrentLevelPack(online::EPackType::Strike5) && streak->GetCurrentLevelIndex() > 0;
}

// The event is taken by value so that the coroutine's own copy survives the wait, whatever happens
// to _currentEvent meanwhile.
platform::routines::Routine HSEventButton::HandToStreakMap(std::shared_ptr<meta::IEvent> event) {
    co_await platform::routines::WaitForFrame{};
    MenuWindowManager* menu = _menuWindows.Get();
    if (menu == nullptr) co_return;
    EventStrike5MapWindow::WindowParams params;
    params.Strike5Event = std::move(event);
    menu->GetWindow<EventStrike5MapWindow>().SetParams(params);
}

void HSEventButton::RefreshTimer() {
    if (_currentEvent == nullptr || !_isTimerTicking) return;
    platform::ui::Text* text = _timerText.Get();
    const core::DateTime now = EventNow(_networkTimeManager);
    if (_currentEvent->IsFinished(now)) {
        _isTimerTicking = false;
        // A count of seconds is never negative, because CountdownSpan stops at zero, so -1 makes
        // sure the next event's countdown replaces the claim text.
        _shownSeconds = -1;
        if (text != nullptr) {
            text->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.common.claim")
                                                         : std::string("ui.common.claim"));
        }
        return;
    }
    const core::TimeSpan left = CountdownSpan(_currentEvent->GetLastTime(now));
    // Whole seconds, cut down: 61,900 ms gives 61, and the text is left alone until less than
    // 61,000 ms remain.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    if (seconds == _shownSeconds || text == nullptr) return;
    _shownSeconds = seconds;
    text->SetText(_localizationSystem != nullptr ? core::FormatHelper::FormatGenericCountDown(*_localizationSystem, left)
                                                 : std::to_string(seconds));
}

void HSEventButton::OnButtonClick() {
    UpdateNotification();
    MenuWindowManager* menu = _menuWindows.Get();
    if (menu == nullptr || _currentEvent == nullptr) return;
    if (dynamic_cast<const meta::IEventCollectItemOnLevel*>(_currentEvent.get()) != nullptr) {
        menu->Show<EventCollectWindow>({EventWindowArgument<EventCollectWindow>(_currentEvent)});
    } else if (dynamic_cast<const meta::IEventStrikeFive*>(_currentEvent.get()) != nullptr) {
        // The map gets no argument here because its event arrives through SetParams in
        // HandToStreakMap; the other two windows get theirs with the call. Other kinds of event
        // open nothing.
        if (HasStreakProgress()) {
            menu->Show<EventStrike5MapWindow>();
        } else {
            menu->Show<EventStrike5Window>({EventWindowArgument<EventStrike5Window>(_currentEvent)});
        }
    }
}

void HSEventButton::Despawned() {
    platform::routines::StopRoutine(_streakMap);
    _currentEvent.reset();
    gameObject().SetActive(false);
    _isTimerTicking = false;
}

void HSEventButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_timerText", _timerText);
    fields.Field("_iconSettings", _iconSettings);
}

}  // namespace ui
