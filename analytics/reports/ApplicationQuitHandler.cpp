/*
 * Writes the network clock's current seconds into the active storage and flushes analytics
 * whenever the app is left. The pause signal and the quitting listener both end in RecordExit;
 * AnalyticsSessionBeginHandler reads the stored time back when it reports the end of the previous
 * session.
 */
#include "analytics/reports/ApplicationQuitHandler.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/host/Application.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

namespace analytics {

ApplicationQuitHandler::ApplicationQuitHandler(IGameAnalyticsGroup& analyticsSystems, save::ISaveManager& saveManager,
                                               AnalyticsGlobalContext& analyticsGlobalContext,
                                               platform::signals::SignalBus& signalBus,
                                               online::INetworkTimeManager& networkTimeManager)
    : _analyticsSystems(analyticsSystems),
      _saveManager(saveManager),
      _analyticsGlobalContext(analyticsGlobalContext),
      _signalBus(signalBus),
      _networkTimeManager(networkTimeManager) {
    // The lambda holds this, so Dispose has to remove the listener by its id before the handler is
    // destroyed.
    _quittingListener = platform::engine::Application::AddQuittingListener([this] { RecordExit(); });
    _signalBus.Subscribe<core::ApplicationPauseSignal>(this, &ApplicationQuitHandler::OnApplicationPause);
}

ApplicationQuitHandler::~ApplicationQuitHandler() { Dispose(); }

void ApplicationQuitHandler::Dispose() {
    // The destructor calls Dispose again, so the removals are guarded to run once.
    if (_disposed) return;
    _disposed = true;
    platform::engine::Application::RemoveQuittingListener(_quittingListener);
    _signalBus.TryUnsubscribe<core::ApplicationPauseSignal>(this, &ApplicationQuitHandler::OnApplicationPause);
}

void ApplicationQuitHandler::OnApplicationPause(const core::ApplicationPauseSignal& signal) {
    // Returning to the foreground records nothing.
    if (signal.Flag) RecordExit();
}

void ApplicationQuitHandler::RecordExit() {
    // Without an active storage the time is skipped, but the flush still happens. When a pause is
    // followed by a quit, both write and the later time stays.
    if (save::ISaveStorage* storage = _saveManager.GetActiveStorage()) {
        storage->SetLastExitTime(_networkTimeManager.GetTotalSeconds());
    }
    _analyticsSystems.Flush();
}

}  // namespace analytics
