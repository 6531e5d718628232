#pragma once
// Listens to StartBonusSignal from construction to Dispose and does nothing
// with it: the cancel bonus is carried out by the cancel manager.

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class TaskManager;

class TaskCancelHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, TaskManager&>;
    TaskCancelHandler(platform::signals::SignalBus& signalBus, TaskManager& taskManager);
    void Dispose() override;

private:
    void OnStartBonus() {}

    platform::signals::SignalBus& _signalBus;
    TaskManager& _taskManager;
};

}  // namespace level
