#include "level/tasks/tasks/Task.h"

#include "level/workers/worker/IWorker.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace level {

Task::Task(ITaskTarget& target, ResourceStacks borrowedResources, float createTime, ETaskPriority priority,
           bool ignoreCancel, ETaskType type)
    : _borrowedResources(std::move(borrowedResources)),
      _createTime(createTime),
      _target(&target),
      _priority(priority),
      _type(type),
      _ignoreCancel(ignoreCancel) {}

bool Task::TryDeleteAssignedWorker(IWorker& worker) {
    const auto it = std::find(_assignedWorkers.begin(), _assignedWorkers.end(), &worker);
    if (it == _assignedWorkers.end()) return false;
    _assignedWorkers.erase(it);
    return true;
}

void Task::ClearAssignedWorkers() {
    _assignedWorkers.clear();
    _readyWorkers.clear();
}

void Task::SetStatus(ETaskStatus status) {
    _status = status;
    if (status == ETaskStatus::Running) _runningTime = platform::engine::Time::realtimeSinceStartup();
}

int Task::CompareTo(const Task* other) const {
    if (other == nullptr) return -1;
    const bool pending = _status == ETaskStatus::Pending;
    const bool otherPending = other->_status == ETaskStatus::Pending;
    if (pending != otherPending) return pending ? 1 : -1;
    if (_priority != other->_priority) return _priority == ETaskPriority::High ? -1 : 1;
    if (_createTime < other->_createTime) return -1;
    if (other->_createTime < _createTime) return 1;
    return 0;
}

float Task::GetTotalMultiplier() const {
    if (_assignedWorkers.empty()) return 1.0f;
    float largest = _assignedWorkers.front()->GetInteractMultiplier();
    for (const IWorker* worker : _assignedWorkers) largest = std::max(largest, worker->GetInteractMultiplier());
    return largest;
}

}  // namespace level
