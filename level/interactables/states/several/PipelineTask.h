#pragma once
// The task a state's pipeline was built for, as its steps change it later:
// status changes go through the task manager (which announces them) when the
// task is one the worker runs, else straight onto the task.

#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"

#include <memory>

namespace level {

class PipelineTask {
public:
    PipelineTask(TaskManager* taskManager, Task& task, IAIFacade& aiFacade) : _taskManager(taskManager), _task(&task) {
        if (auto* worker = dynamic_cast<IWorker*>(&aiFacade)) {
            std::shared_ptr<Task> current = worker->GetCurrentTask();
            if (current.get() == &task) _shared = current;
        }
    }

    Task& Get() const { return *_task; }

    void SetStatus(ETaskStatus status) const {
        if (_taskManager != nullptr && _shared != nullptr) {
            _taskManager->SetTaskStatus(_shared, status);
        } else {
            _task->SetStatus(status);
        }
    }

private:
    TaskManager* _taskManager;
    Task* _task;
    std::shared_ptr<Task> _shared;
};

}  // namespace level
