#pragma once
// Session reports: once per run the end of the previous session (from the
// third run on) and the start of this one with the session number kept in
// the profile, then the notifications planned when the app was last left; a
// session-begin report 3 s of game time after each start and each return
// from the background, marked Push when a notification opened the app.
//
// Protocol: project-wide; subscribes in its constructor, Initialize starts
// the session-begin wait and the session-report routine on AsyncManager,
// Dispose unsubscribes and ends its routines. The start report waits until
// the server clock's first request has ended (successfully or not).

#include "analytics/core/AnalyticsSignals.h"
#include "core/runtime/ApplicationSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>

namespace app {
class AsyncManager;
}
namespace online {
class INetworkTimeManager;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace analytics {

class IGameAnalyticsGroup;

class AnalyticsSessionBeginHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<IGameAnalyticsGroup&, app::AsyncManager&, platform::signals::SignalBus&,
                                        save::ISaveManager&, online::INetworkTimeManager&>;
    AnalyticsSessionBeginHandler(IGameAnalyticsGroup& analyticsSystems, app::AsyncManager& asyncManager,
                                 platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                 online::INetworkTimeManager& networkTimeManager);
    ~AnalyticsSessionBeginHandler() override;

    void Initialize() override;
    void Dispose() override;

    void StartWaitingSession();
    void SendAnalytics();

private:
    void OnLocalNotificationReceived(const LocalNotificationReceived& signal);
    void OnRemoteMessageReceived(const RemoteMessageReceived& signal);
    void OnApplicationPause(const core::ApplicationPauseSignal& signal);
    platform::routines::Routine WaitSessionBegin(std::shared_ptr<bool> alive);
    platform::routines::Routine ReportSessions(std::shared_ptr<bool> alive);

    IGameAnalyticsGroup& _analyticsSystems;
    app::AsyncManager& _asyncManager;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    online::INetworkTimeManager& _networkTimeManager;
    bool _isNotificationOpened = false;
    std::string _notificationData;
    std::string _notificationTag;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _disposed = false;
};

}  // namespace analytics
