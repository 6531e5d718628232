/*
 * Ties its signal subscription to the container's lifecycle: the constructor only stores the bus,
 * Initialize subscribes and Dispose unsubscribes.
 */
#pragma once
// Logs every change of the shown floor ("new sub level {name}", debug).

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

struct SubLevelChangedSignal;

class SubLevelChangedHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit SubLevelChangedHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);

    // Not owned; it must still exist when Dispose runs after an Initialize.
    platform::signals::SignalBus& _signalBus;
    // True from Initialize until the first Dispose; Dispose does nothing while it is false.
    bool _subscribed = false;
};

}  // namespace level
