/*
 * Shows the running story event and takes the player on to its next level. Show takes the event
 * out of the window arguments, fills the texts and starts the countdown, which Update then
 * refreshes as the shown second changes. Continue runs the pack check, writes the level into the
 * active save and opens the level briefing. The event from the last Show is shared by all these
 * steps, and without one neither the countdown nor continue does anything.
 */
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"

#include "app/text/LocalizationSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/events/EventPackCheck.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <chrono>
#include <cstdio>

namespace ui {

void EventHalloweenBriefingWindow::Construct(online::PackManager* packCollector, online::INetworkManager* networkManager,
                                             online::IFreeSpaceManager* freeSpaceManager,
                                             online::INetworkTimeManager* networkTimeManager) {
    _packCollector = packCollector;
    _networkManager = networkManager;
    _freeSpaceManager = freeSpaceManager;
    _networkTimeManager = networkTimeManager;
}

// Without a time manager this is a default-constructed time, not the device clock. Otherwise the
// UTC time is cut to milliseconds to fit core::DateTime.
core::DateTime EventHalloweenBriefingWindow::GetCurrentDateTime() const {
    if (_networkTimeManager == nullptr) return {};
    return std::chrono::time_point_cast<std::chrono::milliseconds>(_networkTimeManager->GetUTCDateTimeWithTimeZone());
}

// The greeting flag is read for the evidence group before it is set, otherwise the first opening
// would already count as the second.
void EventHalloweenBriefingWindow::Show(std::vector<std::any> args) {
    _event = EventHalloweenParamOf(args).CurrentEvent;
    if (_event) {
        // The first opening greets; the evidence found so far shows from the second on.
        if (platform::engine::SceneObject* group = _evidanceGroup.Get()) group->SetActive(_event->IsGreetingsShown());
        _event->SetGreetingsShown();
    }
    SetText(_evidanceText.Get(), "ui.window.halloween.evidance");
    SetText(_continueText.Get(), "ui.window.event.continue");
    SetText(_headerText.Get(), "ui.window.halloween.briefing_header");
    SetText(_briefingText.Get(), "ui.window.halloween.briefing_description");
    // Update never stores -1, so this makes the call below write the text even if the same second
    // was shown last time. It runs before the base Show, so the window does not open with an old
    // countdown.
    _shownSeconds = -1;
    Update();
    BaseWindow::Show(std::move(args));
}

// Reads the label itself, so it returns what the player sees, or an empty string when there is no
// label.
std::string EventHalloweenBriefingWindow::RemainingText() const {
    const platform::ui::Text* text = _remainingTime.Get();
    return text != nullptr ? text->text() : std::string();
}

// _shownSeconds remembers what the label holds: 0 for the finished text, 1 or more for a
// countdown. The label is touched when that value changes, not on each call.
void EventHalloweenBriefingWindow::Update() {
    const auto* event = dynamic_cast<const meta::IEvent*>(_event.get());
    platform::ui::Text* remaining = _remainingTime.Get();
    if (event == nullptr || remaining == nullptr) return;
    const core::DateTime now = GetCurrentDateTime();
    if (event->IsFinished(now)) {
        if (_shownSeconds == 0) return;
        _shownSeconds = 0;
        remaining->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.window.event.open")
                                                          : std::string("ui.window.event.open"));
        return;
    }
    // The floor of 1 keeps 0 free for the finished state. With 400 ms left the seconds round down
    // to 0 and are shown as 00:00:01.
    const std::int64_t seconds = std::max<std::int64_t>(
        1, std::chrono::floor<std::chrono::seconds>(event->GetLastTime(now)).count());
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    // 7384 seconds give 02:03:04, and 86399, the last value in this form, gives 23:59:59.
    if (seconds < 86400) {
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
        remaining->SetText(clock);
        return;
    }
    // Part days are dropped: 172799 seconds, one short of two days, still read as 1.
    const int days = static_cast<int>(seconds / 86400);
    // The lookup that takes a count is called on the concrete class, hence the cast. If it fails,
    // the bare key follows the number.
    const auto* texts = dynamic_cast<const app::LocalizationSystem*>(_localizationSystem);
    remaining->SetText(std::to_string(days) + " " +
                       (texts != nullptr ? texts->_(days, "ui.universal.day") : std::string("ui.universal.day")));
}

// Level type and level number are set together, so the save names the story as well as the
// position in it.
void EventHalloweenBriefingWindow::WriteStoryLevel() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || !_event) return;
    // Saved with the next save.
    profile->SetTypeLevel(save::ELevelType::Halloween);
    profile->SetHalloweenLevel(_event->GetCurrentLevel());
}

void EventHalloweenBriefingWindow::OnContinueClick() {
    if (!_event) return;
    // Asked before the check runs, so it tells whether the pack was already there before this
    // click. No pack manager counts as loaded.
    const bool loadedBefore =
        _packCollector == nullptr || _packCollector->IsLoadedCurrentLevelPack(online::EPackType::Halloween);
    const EventPackCheck check{_packCollector, _networkManager, _freeSpaceManager, _windowManager, _menuWindowManager};
    if (check.Run(online::EPackType::Halloween, _event->GetCurrentLevel()) != EventPackAnswer::Loaded) return;
    // The level goes into the save before the briefing window is shown.
    WriteStoryLevel();
    if (_windowManager == nullptr) return;
    _windowManager->Show<BriefingWindow>();
    if (!loadedBefore) return;
    // Drawn directly behind the briefing.
    platform::engine::SceneObject& briefing = _windowManager->GetWindow<BriefingWindow>().gameObject();
    // Sibling indices can be compared under one parent alone, so windows with different parents
    // are left as they are.
    if (briefing.parent() == gameObject().parent()) {
        gameObject().SetSiblingIndex(briefing.GetSiblingIndex() - 1);
    }
}

void EventHalloweenBriefingWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    EventHalloweenWindow::DescribeFields(fields);
    fields.Field("_evidanceGroup", _evidanceGroup);
    fields.Field("_evidanceText", _evidanceText);
    fields.Field("_briefingText", _briefingText);
    fields.Field("_timerText", _timerText);
    fields.Field("_remainingTime", _remainingTime);
}

}  // namespace ui
