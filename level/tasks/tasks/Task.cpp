/*
 * Keeps the state of one task: its workers, its progress, the target it aims at and its place
 * among other tasks. Assigned and ready workers sit in two separate lists, and readiness comes
 * from comparing their sizes. Workers and targets are weak handles, looked up again at each
 * question, so a destroyed one drops out of the answers without a callback. Ending a task freezes
 * its status but leaves the lists and targets as they are.
 */
#include "level/tasks/tasks/Task.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace level {

Task::Task(ITaskTarget& target, ResourceStacks borrowedResources, float createTime, ETaskPriority priority,
           bool ignoreCancel, ETaskType type)
    : _borrowedResources(std::move(borrowedResources)),
      _createTime(createTime),
      _target(&target),
      _priority(priority),
      _type(type),
      _ignoreCancel(ignoreCancel) {
    // Room for the usual one worker, made with the task: a worker assigned
    // or ready later then costs the frame it happens in nothing.
    _assignedWorkers.reserve(1);
    _readyWorkers.reserve(1);
}

void Task::AssignWorker(IWorker& worker) { _assignedWorkers.emplace_back(&worker); }

void Task::SetWorkerReady(IWorker& worker) { _readyWorkers.emplace_back(&worker); }

bool Task::TryDeleteAssignedWorker(IWorker& worker) {
    const auto it = std::find_if(_assignedWorkers.begin(), _assignedWorkers.end(),
                                 [&](const WeakTarget<IWorker>& assigned) { return assigned.Is(&worker); });
    // A destroyed worker matches no search, so its handle stays in the list until
    // ClearAssignedWorkers and the counting methods have to skip it.
    if (it == _assignedWorkers.end()) return false;
    _assignedWorkers.erase(it);
    return true;
}

std::vector<IWorker*> Task::GetAssignedWorkers() const {
    std::vector<IWorker*> workers;
    workers.reserve(_assignedWorkers.size());
    for (const WeakTarget<IWorker>& assigned : _assignedWorkers) {
        if (IWorker* worker = assigned.Get()) workers.push_back(worker);
    }
    return workers;
}

int Task::GetAssignedWorkersCount() const {
    return static_cast<int>(std::count_if(_assignedWorkers.begin(), _assignedWorkers.end(),
                                          [](const WeakTarget<IWorker>& assigned) { return assigned.Get() != nullptr; }));
}

bool Task::HasAssignedWorker(const IWorker& worker) const {
    return std::any_of(_assignedWorkers.begin(), _assignedWorkers.end(),
                       [&](const WeakTarget<IWorker>& assigned) { return assigned.Is(&worker); });
}

// Only the front handle is asked: once that worker is destroyed the answer is nullptr, even with
// live workers behind it.
IWorker* Task::GetFirstWorker() const { return _assignedWorkers.empty() ? nullptr : _assignedWorkers.front().Get(); }

// Destroyed workers are left out on both sides. Two assigned and one ready gives 1 against 2,
// false; with no live worker at all 0 equals 0, true.
bool Task::IsAllWorkersReady() const {
    const auto live = [](const WeakTarget<IWorker>& worker) { return worker.Get() != nullptr; };
    return std::count_if(_readyWorkers.begin(), _readyWorkers.end(), live) ==
           std::count_if(_assignedWorkers.begin(), _assignedWorkers.end(), live);
}

void Task::ClearAssignedWorkers() {
    _assignedWorkers.clear();
    _readyWorkers.clear();
}

void Task::SetStatus(ETaskStatus status) {
    if (_ended) return;
    _status = status;
    // Entering Running again stamps a new time over the old one.
    if (status == ETaskStatus::Running) _runningTime = platform::engine::Time::realtimeSinceStartup();
}

void Task::End(ETaskStatus status) {
    // The status must be stored before the flag is set, since SetStatus ignores an ended task. For
    // the same reason a second End changes nothing.
    SetStatus(status);
    _ended = true;
}

ITaskTarget* Task::FindTarget() const {
    ITaskTarget* main = _target.Get();
    // The main target decides first: a custom target that is still alive does not keep the task's
    // target alive once the main one is gone.
    if (main == nullptr) return nullptr;
    ITaskTarget* custom = _customTarget.Get();
    return custom != nullptr ? custom : main;
}

ITaskTarget& Task::GetTarget() const {
    ITaskTarget* target = FindTarget();
    if (target == nullptr) throw TaskTargetGoneError();
    return *target;
}

ITaskTarget& Task::GetMainTarget() const {
    ITaskTarget* target = _target.Get();
    if (target == nullptr) throw TaskTargetGoneError();
    return *target;
}

void Task::SetCustomTarget(ITaskTarget& target) { _customTarget = &target; }

// The first difference decides, so a Running Low task created at 9 comes before a Pending High
// task created at 2.
int Task::CompareTo(const Task* other) const {
    if (other == nullptr) return -1;
    const bool pending = _status == ETaskStatus::Pending;
    const bool otherPending = other->_status == ETaskStatus::Pending;
    if (pending != otherPending) return pending ? 1 : -1;
    if (_priority != other->_priority) return _priority == ETaskPriority::High ? -1 : 1;
    // Two comparisons instead of a difference: times 3.2 and 3.6 would give 0 once cut to int.
    if (_createTime < other->_createTime) return -1;
    if (other->_createTime < _createTime) return 1;
    return 0;
}

float Task::GetTotalMultiplier() const {
    float largest = 0.0f;
    bool any = false;
    for (const WeakTarget<IWorker>& assigned : _assignedWorkers) {
        const IWorker* worker = assigned.Get();
        if (worker == nullptr) continue;
        // The first live worker's value is taken as it is and later ones only raise it: 1.5 and 2
        // give 2, not 3.5.
        largest = any ? std::max(largest, worker->GetInteractMultiplier()) : worker->GetInteractMultiplier();
        any = true;
    }
    return any ? largest : 1.0f;
}

}  // namespace level
