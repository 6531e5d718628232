#pragma once
// What both outline families read of their interactable: its worker type and
// worker count from the current state's balance record (Worker and 1
// without one), and whether a task is the interactable's own.

#include "level/interactables/controller/StateController.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/EWorkerType.h"

#include <memory>

namespace level::outline {

inline EWorkerType ObjectWorkerType(StateController& controller) {
    auto balance = controller.GetBalanceSettings();
    return balance != nullptr ? balance->WorkerType : EWorkerType::Worker;
}

inline int ObjectWorkerCount(StateController& controller) {
    auto balance = controller.GetBalanceSettings();
    return balance != nullptr ? balance->WorkerCount : 1;
}

inline bool IsTaskFor(const std::shared_ptr<Task>& task, StateController& controller) {
    return task != nullptr && task->IsTarget(controller);
}

// Worker for a task whose target is gone.
inline EWorkerType TargetWorkerType(const std::shared_ptr<Task>& task) {
    ITaskTarget* target = task != nullptr ? task->FindTarget() : nullptr;
    return target != nullptr ? target->GetWorkerType() : EWorkerType::Worker;
}

}  // namespace level::outline
