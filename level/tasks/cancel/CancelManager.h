#pragma once
// The stack of cancel commands behind the CancelTask bonus.
//
// Protocol: subscribes at construction to CancelCommandCreatedSignal (push on
// top), WorkerFreeSignal (drop the lowest command of that worker) and
// StartBonusSignal; Dispose unsubscribes. When the CancelTask bonus starts,
// commands are popped from the top until one IsPossible, which is executed;
// the popped ones are dropped. StopBonusSignal (CancelTask) follows in every
// case. Every change of the stack fires UpdateBonusSignal (CancelTask).
// Tick ticks every command, oldest first.

#include "level/tasks/cancel/ICancelAviability.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace meta {
struct StartBonusSignal;
}

namespace level {

class CancelCommand;
struct CancelCommandCreatedSignal;
struct WorkerFreeSignal;

class CancelManager : public platform::di::ITickable, public platform::di::IDisposable, public ICancelAviability {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable, ICancelAviability>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit CancelManager(platform::signals::SignalBus& signalBus);

    bool IsAviability() override;
    void Tick() override;
    void Dispose() override;

    // Oldest first.
    const std::vector<std::shared_ptr<CancelCommand>>& GetCommands() const { return _stackCommands; }

private:
    void OnCancelCommandCreated(const CancelCommandCreatedSignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    void OnStartBonus(const meta::StartBonusSignal& signal);
    void FireUpdateBonus();

    platform::signals::SignalBus& _signalBus;
    std::vector<std::shared_ptr<CancelCommand>> _stackCommands;
    // The stack as a tick found it, kept between ticks for its capacity.
    std::vector<std::shared_ptr<CancelCommand>> _tickCommands;
};

}  // namespace level
