#pragma once
// Relieves a deadlock: pushes into the stock what the named target still
// lacks of its required resources. Subscribes on Initialize.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class ResourceManager;
struct DeadlockSignal;

class DeadlockHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ResourceManager&>;
    DeadlockHandler(platform::signals::SignalBus& signalBus, ResourceManager& resourceManager)
        : _signalBus(signalBus), _resourceManager(resourceManager) {}

    void Initialize() override;
    void Dispose() override;
    void OnDeadlock(const DeadlockSignal& signal);

private:
    platform::signals::SignalBus& _signalBus;
    ResourceManager& _resourceManager;
    bool _subscribed = false;
};

}  // namespace level
