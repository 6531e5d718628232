#pragma once
// A tap that made no task makes its target give its failure reaction with
// the reason (IPlayerNotifyController::NotifyFailedTask), for each of the
// four failure signals, when the target offers one.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <array>

namespace platform::signals {
class SignalBus;
}
namespace level {
class ITaskTarget;
enum class ETaskFailedReason : int;
}  // namespace level

namespace fx {

class TaskFailedNotifyHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit TaskFailedNotifyHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override;

private:
    static void Notify(level::ITaskTarget* target, level::ETaskFailedReason reason);

    platform::signals::SignalBus& _signalBus;
    std::array<platform::signals::SubscriptionToken, 4> _tokens;
};

}  // namespace fx
