/*
 * Passes each worker question from the task side straight to the level's WorkerManager and hands
 * the answer back unchanged. It adds no filtering, caching or null checks, so a change in how
 * workers are chosen belongs in WorkerManager, and a null or empty result reaches the task code as
 * it is.
 */
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"

#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerType.h"

namespace level {

std::vector<IWorker*> WorkerManagerTaskWorkers::GetAllWorkers(ESubLevelType subLevel) const {
    return _workerManager.GetAllWorkers(subLevel);
}

void WorkerManagerTaskWorkers::CollectAllWorkers(ESubLevelType subLevel, std::vector<IWorker*>& out) const {
    // Whether out is emptied or extended is decided by WorkerManager; nothing is cleared here
    // first.
    _workerManager.CollectAllWorkers(subLevel, out);
}

// Both fact calls act on the shared WorkerManager, not on this adapter, so their effect is seen by
// whoever else uses that manager.
void WorkerManagerTaskWorkers::HoldWorkerFacts(bool hold) { _workerManager.HoldWorkerFacts(hold); }

void WorkerManagerTaskWorkers::ForgetWorkerFacts() { _workerManager.ForgetWorkerFacts(); }

bool WorkerManagerTaskWorkers::MayChooseAny(EWorkerType type, float predictionTime) const {
    return _workerManager.MayChooseAny(type, predictionTime);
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
    // The candidate list is passed by reference and is not copied or narrowed on the way.
    return _workerManager.GetPriorityWorker(type, predictionTime, target, candidates);
}

IWorker* WorkerManagerTaskWorkers::GetPriorityOrAnyBusyWorker(EWorkerType type, float predictionTime, ITaskTarget* target,
                                                              const std::vector<IWorker*>& candidates) const {
    return _workerManager.GetPriorityOrAnyBusyWorker(type, predictionTime, target, candidates);
}

}  // namespace level
