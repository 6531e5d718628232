/*
 * Passes the drop and worker queries to the current state, so the answers can change with each
 * state change.
 */
#include "level/interactables/kinds/droppable/DroppableStateController.h"

#include "level/interactables/kinds/droppable/WorkerHandlerForwarding.h"

namespace level {

void DroppableStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // Sent after the base handling, so listeners get the event once that has run.
    SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
}

// A current state that is not an IDroppableTarget, or no state at all, refuses the drop.
bool DroppableStateController::IsDroppableState() const {
    auto* target = dynamic_cast<IDroppableTarget*>(CurrentState());
    return target != nullptr && target->IsDroppableState();
}

int DroppableStateController::GetCurrentWorkerCount() { return WorkerHandlerForwarding::GetCurrentWorkerCount(*this); }

IWorker* DroppableStateController::GetWorker() { return WorkerHandlerForwarding::GetWorker(*this); }

platform::engine::Vector3 DroppableStateController::GetWorkerSpawnPosition() {
    return WorkerHandlerForwarding::GetWorkerSpawnPosition(*this);
}

}  // namespace level
