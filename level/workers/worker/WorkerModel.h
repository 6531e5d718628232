#pragma once
// A worker's plain data: its type (the installer's, not the facade's designer
// type), state and current task. Starts Free with no task.

#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/di/Inject.h"

#include <memory>

namespace level {

class Task;

class WorkerModel {
public:
    using Inject = platform::di::Inject<EWorkerType>;
    explicit WorkerModel(EWorkerType workerType) : _workerType(workerType) {}

    EWorkerType GetWorkerType() const { return _workerType; }
    EWorkerState GetWorkerState() const { return _workerState; }
    void SetWorkerState(EWorkerState state) { _workerState = state; }
    const std::shared_ptr<Task>& GetCurrentTask() const { return _currentTask; }
    void SetCurrentTask(std::shared_ptr<Task> task) { _currentTask = std::move(task); }

private:
    EWorkerType _workerType;
    std::shared_ptr<Task> _currentTask;
    EWorkerState _workerState = EWorkerState::Free;
};

}  // namespace level
