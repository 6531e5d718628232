/*
 * Listens for game state changes and turns the step from Gameplay to Menu into a level-quit
 * report. The shared report is tried first; if it sends nothing, the save's level type and the
 * active event decide whether an event-level report follows. The subscription lasts from the
 * constructor to the first Dispose, which the destructor also calls.
 */
#include "analytics/reports/LevelQuitToMenuHandler.h"

#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/LevelEventEntries.h"
#include "analytics/core/LevelEventFacts.h"
#include "level/tasks/timer/TimeManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

namespace analytics {

// The handler keeps references only, so all of these objects must outlive it. The braces of
// _report fill its fields by position and must follow their declaration order. Subscribing in the
// body means that every member is ready before a signal can arrive.
LevelQuitToMenuHandler::LevelQuitToMenuHandler(platform::signals::SignalBus& signalBus,
                                               IGameAnalyticsGroup& analyticsSystems,
                                               AnalyticsGlobalContext& analyticsGlobalContext,
                                               AnalyticsLevelContext& analyticsLevelContext,
                                               save::ISaveManager& saveManager, meta::IEventManager& eventManager,
                                               online::IRemoteSettingsManager& remoteSettingsManager,
                                               level::TimeManager& timeManager)
    : _signalBus(signalBus),
      _report{analyticsSystems, analyticsGlobalContext, analyticsLevelContext, saveManager, eventManager},
      _remoteSettingsManager(remoteSettingsManager),
      _timeManager(timeManager) {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &LevelQuitToMenuHandler::OnGameStateChanged);
}

LevelQuitToMenuHandler::~LevelQuitToMenuHandler() { Dispose(); }

void LevelQuitToMenuHandler::Dispose() {
    // Makes a second call do nothing, which happens whenever the owner disposes the handler before
    // destroying it.
    if (_disposed) return;
    _disposed = true;
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &LevelQuitToMenuHandler::OnGameStateChanged);
}

void LevelQuitToMenuHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->OldGameState != save::GameState::Gameplay ||
        signal->NewGameState != save::GameState::Menu) {
        return;
    }
    // Taken once, so the challenge report and the event report would carry the same time.
    const int levelTime = LevelTimeSeconds(_timeManager.GetFullTime());
    // True means the quit is already reported; going on would risk counting it twice.
    if (_report.SendLevelQuit(ELevelQuitReason::QuitToMenu, levelTime)) return;
    const save::ISaveStorage* storage = _report.saveManager.GetActiveStorage();
    // The report also returns false when there is no active storage, so the pointer has to be
    // tested again here before its type is read.
    if (storage == nullptr) return;
    const save::ELevelType type = storage->GetTypeLevel();
    if (type != save::ELevelType::Strike5 && type != save::ELevelType::Halloween) return;
    const auto event = FindActiveLevelEvent(_report.eventManager);
    // The save can name an event level while no active event is found; then nothing is sent,
    // because the report needs the event's index, id and attempt.
    if (event == nullptr) return;
    _report.SendEventLevelQuit(ELevelQuitReason::QuitToMenu, *event, _remoteSettingsManager.GetStrike5PatchVersion(),
                               levelTime);
}

}  // namespace analytics
