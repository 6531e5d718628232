/*
 * Queues the dinosaur's way home as separate steps, with a signal before and after the walk so
 * that listeners can follow it.
 */
#include "level/workers/kinds/dinosaur/DinosaurController.h"

#include "core/logging/LogSystem.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/worker/WorkerSignals.h"

#include <string>

namespace level {

void DinosaurController::GoHomeTask(float delay) {
    if (_workerFacade.WorkerProviderBuilding() == nullptr) {
        core::LogSystem::Error("[WorkerController] No home building, the worker stays: " + _workerFacade.name());
        return;
    }
    // The goal is worked out when the steps are queued and handed to the walk by value, so it does
    // not change during the delay. The home itself is looked up again in the last step.
    const platform::engine::Vector3 stand = GetWorkerPosition();
    Push(_factories.Timeout->Create(delay));
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    Push(_factories.MoveToPosition->Create(stand, 0.0f, false));
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
    PushFunction([this](IAIFacade&) {
        // The home may have gone while the dinosaur walked.
        if (IWorkerProviderBuilding* home = _workerFacade.WorkerProviderBuilding()) home->WorkerEnter(_workerFacade);
    });
}

}  // namespace level
