#include "level/tasks/manager/WorkerManagerTaskWorkers.h"

#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerType.h"

namespace level {

std::vector<IWorker*> WorkerManagerTaskWorkers::GetAllWorkers(ESubLevelType subLevel) const {
    return _workerManager.GetAllWorkers(subLevel);
}

IWorker* WorkerManagerTaskWorkers::GetWorker(EWorkerType type) const { return _workerManager.GetWorker(type); }

IWorker* WorkerManagerTaskWorkers::GetNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const {
    return _workerManager.GetNearestWorker(type, position);
}

IWorker* WorkerManagerTaskWorkers::GetAnyNearestWorker(EWorkerType type,
                                                       const platform::engine::Vector3& position) const {
    return _workerManager.GetAnyNearestWorker(type, position);
}

IWorker* WorkerManagerTaskWorkers::GetPriorityWorker(EWorkerType type, float predictionTime, ITaskTarget* target,
                                                     const std::vector<IWorker*>& candidates) const {
    return _workerManager.GetPriorityWorker(type, predictionTime, target, candidates);
}

}  // namespace level
