/*
 * Holds a subscription to created tasks from Initialize until Dispose; constructing the handler
 * subscribes nothing yet.
 */
#pragma once
// A created task makes its target give its start reaction
// (IPlayerNotifyController::NotifyStartTask), when the target offers one.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace level {
struct TaskCreatedSignal;
}

namespace fx {

class TaskStartNotifyHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit TaskStartNotifyHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override { _token.Reset(); }
    // Does nothing for a signal without a task.
    void OnTaskCreated(const level::TaskCreatedSignal& signal);

private:
    platform::signals::SignalBus& _signalBus;
    // The subscribed callback holds this handler by plain pointer, so the subscription must not
    // outlast it; resetting the token is what ends it.
    platform::signals::SubscriptionToken _token;
};

}  // namespace fx
