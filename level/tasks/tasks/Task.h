#pragma once
// One unit of work that the player ordered on one map object.
//
// The task manager creates it Pending and drops it from its lists on a later
// tick once it is Cancelled or Done. It holds its target and workers as weak
// handles: a target or worker may be destroyed while a task still names it
// (a worker still carries the goods of a target that ended). The manager
// ends the tasks of a target as it goes (Ended); from then on their status
// stays. While a custom target is set (and alive) it stands for the main
// target in every query through GetTarget; lookups by target in the manager
// use the main target. Nothing of a task is saved.

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/tasks/ETaskStatus.h"
#include "level/tasks/tasks/WeakTarget.h"

#include <limits>
#include <stdexcept>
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
    void AssignWorker(IWorker& worker);
    // Removes the first occurrence; true when one was removed.
    bool TryDeleteAssignedWorker(IWorker& worker);
    // The assigned workers that still exist, in order of assignment.
    std::vector<IWorker*> GetAssignedWorkers() const;
    int GetAssignedWorkersCount() const;
    bool HasAssignedWorker(const IWorker& worker) const;
    // Whether `test` holds for every assigned worker that still exists (no list is made).
    template <class Test>
    bool AllAssignedWorkers(Test&& test) const {
        for (const WeakTarget<IWorker>& assigned : _assignedWorkers) {
            IWorker* worker = assigned.Get();
            if (worker != nullptr && !test(*worker)) return false;
        }
        return true;
    }
    // The first worker does the once-per-task steps; nullptr without one.
    IWorker* GetFirstWorker() const;
    bool IsFirstWorkerAssigned(const IWorker& worker) const {
        return !_assignedWorkers.empty() && _assignedWorkers.front().Is(&worker);
    }
    void SetWorkerReady(IWorker& worker);
    // Compares the counts of the two lists only (of workers that still exist).
    bool IsAllWorkersReady() const;
    void ClearAssignedWorkers();

    float GetCreateTime() const { return _createTime; }
    float GetRunningTime() const { return _runningTime; }
    ETaskStatus GetStatus() const { return _status; }
    // Stores the status (Running stamps the running time); fires nothing:
    // TaskManager::SetTaskStatus also announces the change. An ended task
    // keeps its status.
    void SetStatus(ETaskStatus status);
    // The manager ended the task because its target went (see TaskManager).
    bool IsEnded() const { return _ended; }
    void End(ETaskStatus status);
    ETaskPriority GetPriority() const { return _priority; }
    void SetPriority(ETaskPriority priority) { _priority = priority; }
    ETaskType GetTaskType() const { return _type; }
    bool IsIgnoreCancel() const { return _ignoreCancel; }
    void SetIgnoreCancel(bool flag) { _ignoreCancel = flag; }
    const ResourceStacks& GetBorrowedResources() const { return _borrowedResources; }

    // The target in charge (the custom target while set and alive), or
    // nullptr once the main target is gone.
    ITaskTarget* FindTarget() const;
    ITaskTarget* FindMainTarget() const { return _target.Get(); }
    // The same for a target that must still exist: a gone target throws
    // TaskTargetGoneError (asked of a task at its own target, it stands).
    ITaskTarget& GetTarget() const;
    ITaskTarget& GetMainTarget() const;
    // The main target was destroyed.
    bool IsTargetGone() const { return _target.IsGone(); }
    // Whether `target` is the main target (by identity, so never for a gone one).
    bool IsMainTarget(const ITaskTarget& target) const { return _target.Is(&target); }
    // Whether `target` is what GetTarget would answer.
    // (The addresses first: lists ask this of every task, and most are others.)
    bool IsTarget(const ITaskTarget& target) const {
        return (_target.Address() == &target || _customTarget.Address() == &target) && FindTarget() == &target;
    }
    const WeakTarget<ITaskTarget>& GetMainTargetRef() const { return _target; }
    void SetCustomTarget(ITaskTarget& target);
    void RemoveCustomTarget() { _customTarget.Reset(); }
    bool HasCustomTarget() const { return !_customTarget.IsEmpty(); }

    // Negative when this task comes first: against no task; not Pending
    // before Pending; High before Low; older before newer. Equal creation
    // times compare equal.
    int CompareTo(const Task* other) const;
    // 1 without workers, else the largest interact multiplier among them.
    float GetTotalMultiplier() const;

private:
    std::vector<WeakTarget<IWorker>> _assignedWorkers;
    ResourceStacks _borrowedResources;
    float _createTime;
    float _runningTime = kNeverRan;
    std::vector<WeakTarget<IWorker>> _readyWorkers;
    WeakTarget<ITaskTarget> _target;
    WeakTarget<ITaskTarget> _customTarget;
    ETaskStatus _status = ETaskStatus::Pending;
    ETaskPriority _priority;
    ETaskType _type;
    bool _ignoreCancel;
    bool _ended = false;
};

// A task was asked for a target that has been destroyed.
class TaskTargetGoneError : public std::logic_error {
public:
    TaskTargetGoneError() : std::logic_error("the task's target has been destroyed") {}
};

}  // namespace level
