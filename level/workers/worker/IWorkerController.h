/*
 * Abstract interface whose orders replace or extend the worker's queue of steps: RunTask,
 * DragAndDrop and CancelTask drop what is still queued, while GoHomeTask adds to it.
 */
#pragma once
// What the worker's facade and handlers ask of its controller: tasks and
// orders turned into AI steps, and what the worker carries.

#include "level/tasks/records/ResourceStack.h"
#include "platform/engine/transform/Vector3.h"

#include <memory>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace level {

class Task;
class IGoalTarget;

class IWorkerController {
public:
    virtual ~IWorkerController() = default;
    virtual void RunTask(const std::shared_ptr<Task>& task) = 0;
    virtual float GetLastTimeCurrentTask() const = 0;
    virtual void StartExitSequence(platform::engine::SceneObject* target, float delay) = 0;
    // withCallback allows the free signal, which still needs a current task to fire.
    virtual void CancelTask(bool withCallback) = 0;
    virtual void GoToSpawnPoint(const platform::engine::Vector3& position) = 0;
    virtual void GoHomeTask(float delay) = 0;
    virtual void DragAndDrop(const platform::engine::Vector3& lastPosition) = 0;
    // Unless forced, does nothing while the task manager finds a path home.
    virtual void TeleportationToHome(bool force) = 0;
    virtual void Sad() = 0;
    virtual bool IsContainsResources() const = 0;
    virtual bool IsContainsResources(EResourceType resourceType) const = 0;
    // The stacks as taken from the task, before the multiplier.
    virtual ResourceStacks GetContainsResources() const = 0;
    virtual void ResetContainsResources() = 0;
    virtual bool IsReturningHome() const = 0;
    // Does nothing unless a carry-home walk is under way.
    virtual void TeleportWhileReturningHome() = 0;
    virtual void SetResourceMultiplier(int multiplier) = 0;
    virtual void SetGoalTarget(IGoalTarget* goalTarget) = 0;
    virtual IGoalTarget* GetGoalTarget() const = 0;
};

}  // namespace level
