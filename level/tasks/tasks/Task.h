#pragma once
// One unit of work that the player ordered on one map object.
//
// The task manager creates it Pending and drops it from its lists on a later
// tick once it is Cancelled or Done. It holds its target and workers by
// reference only; the targets and workers outlive the tasks of their level.
// While a custom target is set it stands for the main target in every query
// through GetTarget; lookups by target in the manager use the main target.
// Nothing of a task is saved.

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/tasks/ETaskStatus.h"

#include <limits>
#include <vector>

namespace level {

class ITaskTarget;
class IWorker;

class Task {
public:
    static constexpr float kNeverRan = std::numeric_limits<float>::max();

    Task(ITaskTarget& target, ResourceStacks borrowedResources, float createTime, ETaskPriority priority,
         bool ignoreCancel, ETaskType type);

    // A worker already present is appended again.
    void AssignWorker(IWorker& worker) { _assignedWorkers.push_back(&worker); }
    // Removes the first occurrence; true when one was removed.
    bool TryDeleteAssignedWorker(IWorker& worker);
    const std::vector<IWorker*>& GetAssignedWorkers() const { return _assignedWorkers; }
    int GetAssignedWorkersCount() const { return static_cast<int>(_assignedWorkers.size()); }
    // The first worker does the once-per-task steps.
    bool IsFirstWorkerAssigned(const IWorker& worker) const {
        return !_assignedWorkers.empty() && _assignedWorkers.front() == &worker;
    }
    void SetWorkerReady(IWorker& worker) { _readyWorkers.push_back(&worker); }
    // Compares the lengths of the two lists only.
    bool IsAllWorkersReady() const { return _readyWorkers.size() == _assignedWorkers.size(); }
    void ClearAssignedWorkers();

    float GetCreateTime() const { return _createTime; }
    float GetRunningTime() const { return _runningTime; }
    ETaskStatus GetStatus() const { return _status; }
    // Stores the status (Running stamps the running time); fires nothing:
    // TaskManager::SetTaskStatus also announces the change.
    void SetStatus(ETaskStatus status);
    ETaskPriority GetPriority() const { return _priority; }
    void SetPriority(ETaskPriority priority) { _priority = priority; }
    ETaskType GetTaskType() const { return _type; }
    bool IsIgnoreCancel() const { return _ignoreCancel; }
    void SetIgnoreCancel(bool flag) { _ignoreCancel = flag; }
    const ResourceStacks& GetBorrowedResources() const { return _borrowedResources; }

    ITaskTarget& GetTarget() const { return _customTarget != nullptr ? *_customTarget : *_target; }
    ITaskTarget& GetMainTarget() const { return *_target; }
    void SetCustomTarget(ITaskTarget& target) { _customTarget = &target; }
    void RemoveCustomTarget() { _customTarget = nullptr; }

    // Negative when this task comes first: against no task; not Pending
    // before Pending; High before Low; older before newer. Equal creation
    // times compare equal.
    int CompareTo(const Task* other) const;
    // 1 without workers, else the largest interact multiplier among them.
    float GetTotalMultiplier() const;

private:
    std::vector<IWorker*> _assignedWorkers;
    ResourceStacks _borrowedResources;
    float _createTime;
    float _runningTime = kNeverRan;
    std::vector<IWorker*> _readyWorkers;
    ITaskTarget* _target;
    ITaskTarget* _customTarget = nullptr;
    ETaskStatus _status = ETaskStatus::Pending;
    ETaskPriority _priority;
    ETaskType _type;
    bool _ignoreCancel;
};

}  // namespace level
