/*
 * Start reports this worker as ready to the shared task, and Tick then asks the task and its
 * target whether the group is complete.
 */
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"

namespace level {

void AIWaitForOtherWorkers::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    if (auto* worker = dynamic_cast<IWorker*>(&aiFacade)) _task->SetWorkerReady(*worker);
}

bool AIWaitForOtherWorkers::Tick(IAIFacade&) {
    // Nobody more comes to a target that is gone.
    ITaskTarget* target = _task->FindTarget();
    if (target == nullptr) return true;
    // With 2 workers wanted and 1 assigned this stays false, even if that one is ready.
    return target->GetWorkerCount() == _task->GetAssignedWorkersCount() && _task->IsAllWorkersReady();
}

}  // namespace level
