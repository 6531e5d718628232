#pragma once
// Keeps the screen awake while level packs download: the numbers of packs
// whose download started and has not ended (each once); every start and end
// sets the host's sleep time-out, never sleep while one is listed, the
// system setting otherwise. A pack abandoned without an end keeps the screen
// awake until it starts and ends again.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

class ILoader;
struct LoadedLevelPackSignal;
struct StartedLoadingLevelPackSignal;

class ScreenUnsleepHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ILoader*, core::LogSystem&>;
    ScreenUnsleepHandler(platform::signals::SignalBus& signalBus, ILoader* loader, core::LogSystem& logSystem)
        : _signalBus(signalBus), _loader(loader), _logSystem(logSystem) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.clear(); }
    void OnStartedLoading(const StartedLoadingLevelPackSignal& signal);
    void OnLoaded(const LoadedLevelPackSignal& signal);
    void CheckScreenState();
    const std::vector<int>& LoadingPacks() const { return _loadingPacks; }

private:
    platform::signals::SignalBus& _signalBus;
    ILoader* _loader;
    core::LogSystem& _logSystem;
    std::vector<int> _loadingPacks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace online
