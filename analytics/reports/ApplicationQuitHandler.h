#pragma once
// Keeps in the profile the moment the app was last left (the server clock's
// seconds since 1900), for the next run's session-end report, and asks the
// sinks to flush: on the host's quitting notification and each switch to the
// background.
//
// Protocol: project-wide; both subscriptions are made in the constructor
// and removed in Dispose.

#include "core/runtime/ApplicationSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <cstdint>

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

class AnalyticsGlobalContext;
class IGameAnalyticsGroup;

class ApplicationQuitHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<IGameAnalyticsGroup&, save::ISaveManager&, AnalyticsGlobalContext&,
                                        platform::signals::SignalBus&, online::INetworkTimeManager&>;
    ApplicationQuitHandler(IGameAnalyticsGroup& analyticsSystems, save::ISaveManager& saveManager,
                           AnalyticsGlobalContext& analyticsGlobalContext, platform::signals::SignalBus& signalBus,
                           online::INetworkTimeManager& networkTimeManager);
    ~ApplicationQuitHandler() override;

    void Dispose() override;

private:
    void OnApplicationPause(const core::ApplicationPauseSignal& signal);
    void RecordExit();

    IGameAnalyticsGroup& _analyticsSystems;
    save::ISaveManager& _saveManager;
    AnalyticsGlobalContext& _analyticsGlobalContext;
    platform::signals::SignalBus& _signalBus;
    online::INetworkTimeManager& _networkTimeManager;
    std::uint64_t _quittingListener = 0;
    bool _disposed = false;
};

}  // namespace analytics
