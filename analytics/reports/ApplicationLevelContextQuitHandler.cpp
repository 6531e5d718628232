/*
 * Turns two leave events, a switch to the background and the host's quitting notification, into a
 * level-quit report if a level is being prepared or played. Both paths go through ReportQuit, and
 * a flag set by a successful background report silences the quitting path until the app returns to
 * the foreground.
 */
#include "analytics/reports/ApplicationLevelContextQuitHandler.h"

#include "analytics/core/AnalyticsLevelContext.h"
#include "app/flow/IGameStateSource.h"
#include "platform/engine/host/Application.h"
#include "platform/signals/SignalBus.h"

namespace analytics {

ApplicationLevelContextQuitHandler::ApplicationLevelContextQuitHandler(
    IGameAnalyticsGroup& analyticsSystems, app::IGameStateSource& gameManager, save::ISaveManager& saveManager,
    AnalyticsGlobalContext& analyticsGlobalContext, AnalyticsLevelContext& analyticsLevelContext,
    platform::signals::SignalBus& signalBus, meta::IEventManager& eventManager)
    : _report{analyticsSystems, analyticsGlobalContext, analyticsLevelContext, saveManager, eventManager},
      _gameManager(gameManager),
      _signalBus(signalBus) {
    // The callback captures this, so the returned id is kept for Dispose to remove the listener
    // before the object goes away.
    _quittingListener = platform::engine::Application::AddQuittingListener([this] { OnApplicationQuitting(); });
    _signalBus.Subscribe<core::ApplicationPauseSignal>(this, &ApplicationLevelContextQuitHandler::OnApplicationPause);
}

ApplicationLevelContextQuitHandler::~ApplicationLevelContextQuitHandler() { Dispose(); }

void ApplicationLevelContextQuitHandler::Dispose() {
    if (_disposed) return;
    _disposed = true;
    platform::engine::Application::RemoveQuittingListener(_quittingListener);
    _signalBus.TryUnsubscribe<core::ApplicationPauseSignal>(this,
                                                            &ApplicationLevelContextQuitHandler::OnApplicationPause);
}

// The challenge time is read at the moment of leaving. The result is SendLevelQuit's own, so false
// can also mean that the state fitted but nothing was sent.
bool ApplicationLevelContextQuitHandler::ReportQuit() {
    const save::GameState state = _gameManager.GetCurrentState();
    if (state != save::GameState::Gameplay && state != save::GameState::PreGameplay) return false;
    return _report.SendLevelQuit(ELevelQuitReason::CloseApp,
                                 _report.analyticsLevelContext.GetChallengeTime());
}

void ApplicationLevelContextQuitHandler::OnApplicationPause(const core::ApplicationPauseSignal& signal) {
    if (!signal.Flag) {
        // Back in the foreground, the next leave counts anew: pause, resume, quit can report
        // twice, while pause then quit reports once.
        _reportedInBackground = false;
        return;
    }
    // Set only after a report went out; otherwise a later quit still tries.
    if (ReportQuit()) _reportedInBackground = true;
}

void ApplicationLevelContextQuitHandler::OnApplicationQuitting() {
    if (_reportedInBackground) return;
    ReportQuit();
}

}  // namespace analytics
