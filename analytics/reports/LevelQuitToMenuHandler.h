#pragma once
// Reports the level as quit (reason QuitToMenu) when the player leaves it
// from Gameplay for the menu; leaving from PreGameplay, a restart or a loss
// is no quit here.
//
// Protocol: one per level scene; subscribes to GameStateChangedSignal in its
// constructor and removes it in Dispose.

#include "analytics/reports/LevelQuitReport.h"
#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace level {
class ILevelSettingsProvider;
class TimeManager;
}  // namespace level
namespace online {
class IRemoteSettingsManager;
}
namespace platform::signals {
class SignalBus;
}

namespace analytics {

class LevelQuitToMenuHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, IGameAnalyticsGroup&, AnalyticsGlobalContext&,
                                        AnalyticsLevelContext&, save::ISaveManager&, meta::IEventManager&,
                                        online::IRemoteSettingsManager&, level::TimeManager&>;
    LevelQuitToMenuHandler(platform::signals::SignalBus& signalBus, IGameAnalyticsGroup& analyticsSystems,
                           AnalyticsGlobalContext& analyticsGlobalContext, AnalyticsLevelContext& analyticsLevelContext,
                           save::ISaveManager& saveManager, meta::IEventManager& eventManager,
                           online::IRemoteSettingsManager& remoteSettingsManager, level::TimeManager& timeManager);
    ~LevelQuitToMenuHandler() override;

    void Dispose() override;

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus& _signalBus;
    LevelQuitReport _report;
    online::IRemoteSettingsManager& _remoteSettingsManager;
    level::TimeManager& _timeManager;
    bool _disposed = false;
};

}  // namespace analytics
