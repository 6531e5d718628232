#pragma once
// Level-wide signals of the task system. TaskManagerInstaller declares them,
// except TaskCreationFailedNotEnoughResourcesSignal, which the level's window
// manager declares. Tasks are shared with the workers that run them; targets
// travel by pointer and live as long as the level scene.

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "level/tasks/tasks/ETaskStatus.h"

#include <memory>

namespace level {

class ITaskTarget;
class Path;
class Task;

struct TaskCreatedSignal {
    std::shared_ptr<level::Task> Task;
};

// The task left the manager's lists, or a many-worker task found no worker.
struct TaskRemovedSignal {
    std::shared_ptr<level::Task> Task;
};

// Normal mode: the first worker was given the task and its cost was taken.
struct TaskFirstWorkerAssignedSignal {
    std::shared_ptr<level::Task> Task;
};

// Multiclick mode: a tap task's cost was taken at creation.
struct TaskResourcesBorrowedSignal {
    std::shared_ptr<level::Task> Task;
};

struct TaskStatusChangedSignal {
    std::shared_ptr<level::Task> Task;
    level::ETaskStatus ETaskStatus = level::ETaskStatus::Pending;
};

// The level has no worker of the needed type.
struct TaskCreationFailedNotEnoughWorkersSignal {
    ITaskTarget* TaskTarget = nullptr;
    level::EWorkerType WorkerType{};
};

// Too few workers of the type are free or will soon be free.
struct TaskCreationFailedNotEnoughFreeWorkersSignal {
    ITaskTarget* TaskTarget = nullptr;
    level::EWorkerType WorkerType{};
};

// The way between a worker (or its home) and the target is blocked.
struct TaskCreationFailedPathBlockedSignal {
    ITaskTarget* TaskTarget = nullptr;
    std::shared_ptr<const level::Path> Path;
};

// The stock cannot pay, even counting what running work brings soon.
struct TaskCreationFailedNotEnoughResourcesSignal {
    ITaskTarget* TaskTarget = nullptr;
    ResourceStacks Stacks;
};

// Declared for the HUD; task creation never fires it.
struct TaskCreationFailedAllWorkerBoostedSignal {};

// An outline effect was shown.
struct OutlineShowSignal {};

}  // namespace level
