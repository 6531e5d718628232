/*
 * Commands enter one vector at the back through a signal handler and leave it when their worker is
 * freed or when the bonus starts. Nothing about availability is stored: IsAviability asks the
 * commands themselves at each call. Every handler works on the same vector, and commands may fire
 * signals while they run, so both the tick and the bonus start are arranged to survive a change
 * made in the middle.
 */
#include "level/tasks/cancel/CancelManager.h"

#include "level/tasks/cancel/CancelCommand.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

CancelManager::CancelManager(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {
    _signalBus.Subscribe<CancelCommandCreatedSignal>(this, &CancelManager::OnCancelCommandCreated);
    _signalBus.Subscribe<WorkerFreeSignal>(this, &CancelManager::OnWorkerFree);
    _signalBus.Subscribe<meta::StartBonusSignal>(this, &CancelManager::OnStartBonus);
}

void CancelManager::Dispose() {
    _signalBus.TryUnsubscribe<CancelCommandCreatedSignal>(this, &CancelManager::OnCancelCommandCreated);
    _signalBus.TryUnsubscribe<WorkerFreeSignal>(this, &CancelManager::OnWorkerFree);
    _signalBus.TryUnsubscribe<meta::StartBonusSignal>(this, &CancelManager::OnStartBonus);
}

bool CancelManager::IsAviability() {
    // One possible command anywhere in the stack is enough; an empty stack gives false.
    return std::any_of(_stackCommands.begin(), _stackCommands.end(),
                       [](const std::shared_ptr<CancelCommand>& command) { return command->IsPossible(); });
}

void CancelManager::Tick() {
    // A command's tick may fire signals whose listeners change the stack:
    // the walk goes over the stack as it found it.
    _tickCommands.assign(_stackCommands.begin(), _stackCommands.end());
    for (const auto& command : _tickCommands) command->Tick();
    // Gives up the extra references, so a command that left the stack during the walk is not kept
    // alive until the next tick.
    _tickCommands.clear();
}

void CancelManager::OnCancelCommandCreated(const CancelCommandCreatedSignal& signal) {
    // Keeps null out of the stack; the other methods call through its entries without a test.
    if (signal.CancelCommand == nullptr) return;
    _stackCommands.push_back(signal.CancelCommand);
    FireUpdateBonus();
}

void CancelManager::OnWorkerFree(const WorkerFreeSignal& signal) {
    const auto it = std::find_if(_stackCommands.begin(), _stackCommands.end(),
                                 [&](const std::shared_ptr<CancelCommand>& command) {
                                     return command->GetWorker() == signal.Worker;
                                 });
    if (it == _stackCommands.end()) return;
    // One command goes per signal: with workers A, B, A from the bottom, freeing A leaves B, A.
    _stackCommands.erase(it);
    FireUpdateBonus();
}

void CancelManager::OnStartBonus(const meta::StartBonusSignal& signal) {
    if (signal.BonusType != core::BonusType::CancelTask) return;
    while (!_stackCommands.empty()) {
        // Taken off before Execute runs, so a handler reached from inside it sees a stack without
        // this command, while the local pointer keeps the command alive.
        std::shared_ptr<CancelCommand> command = std::move(_stackCommands.back());
        _stackCommands.pop_back();
        if (command->IsPossible()) {
            command->Execute();
            break;
        }
    }
    _signalBus.Fire(meta::StopBonusSignal{core::BonusType::CancelTask});
}

void CancelManager::FireUpdateBonus() { _signalBus.Fire(meta::UpdateBonusSignal{core::BonusType::CancelTask}); }

}  // namespace level
