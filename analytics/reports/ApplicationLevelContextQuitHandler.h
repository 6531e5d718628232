#pragma once
// Reports the level in progress as quit (reason CloseApp) when the app goes
// to the background or quits during PreGameplay or Gameplay. Event levels
// report nothing here.
//
// Protocol: one per level scene; subscribes to ApplicationPauseSignal and the
// host's quitting notification in its constructor, removes both in Dispose.
// Every background switch reports; a quit that arrives while the app is
// still in the background after a reported switch sends nothing more (the
// level was already reported for that leave).

#include "analytics/reports/LevelQuitReport.h"
#include "core/runtime/ApplicationSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <cstdint>

namespace app {
class IGameStateSource;
}
namespace platform::signals {
class SignalBus;
}

namespace analytics {

class ApplicationLevelContextQuitHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<IGameAnalyticsGroup&, app::IGameStateSource&, save::ISaveManager&,
                                        AnalyticsGlobalContext&, AnalyticsLevelContext&,
                                        platform::signals::SignalBus&, meta::IEventManager&>;
    ApplicationLevelContextQuitHandler(IGameAnalyticsGroup& analyticsSystems, app::IGameStateSource& gameManager,
                                       save::ISaveManager& saveManager, AnalyticsGlobalContext& analyticsGlobalContext,
                                       AnalyticsLevelContext& analyticsLevelContext,
                                       platform::signals::SignalBus& signalBus, meta::IEventManager& eventManager);
    ~ApplicationLevelContextQuitHandler() override;

    void Dispose() override;

private:
    void OnApplicationPause(const core::ApplicationPauseSignal& signal);
    void OnApplicationQuitting();
    // True when a quit was reported.
    bool ReportQuit();

    LevelQuitReport _report;
    app::IGameStateSource& _gameManager;
    platform::signals::SignalBus& _signalBus;
    std::uint64_t _quittingListener = 0;
    bool _reportedInBackground = false;
    bool _disposed = false;
};

}  // namespace analytics
