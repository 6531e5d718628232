/*
 * Queues the way home as a wait, a walk and the handover to the building, with a signal on either
 * side of the walk.
 */
#include "level/workers/kinds/custom/CustomWorkerController.h"

#include "core/logging/LogSystem.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/worker/WorkerSignals.h"

namespace level {

void CustomWorkerController::GoHomeTask(float delay) {
    if (_workerFacade.WorkerProviderBuilding() == nullptr) {
        core::LogSystem::Error("[CustomWorkerController] No home building, the worker stays: " + _workerFacade.name());
        return;
    }
    // The stand is fixed before the wait begins, while the last step looks the home up again,
    // since it may be gone by the time the worker arrives.
    const platform::engine::Vector3 stand = GetWorkerPosition();
    Push(_factories.Timeout->Create(delay));
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    Push(_factories.MoveToPosition->Create(stand, 0.0f, false));
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
    PushFunction([this](IAIFacade&) {
        if (IWorkerProviderBuilding* home = _workerFacade.WorkerProviderBuilding()) home->WorkerEnter(_workerFacade);
    });
}

}  // namespace level
