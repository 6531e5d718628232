/*
 * Adds a drop state to the ordinary outline, in which a drag turns the outline on instead of off.
 * The drag handlers record whether the dragged worker fits and then call CheckOutline, which reads
 * that flag in the drop state and hands over to OutlineHandler otherwise.
 */
#include "level/interactables/handlers/outline/DroppableOutlineHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/outline/OutlineQueries.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/workers/worker/WorkerFacade.h"

namespace level {

void DroppableOutlineHandler::OnWorkerDraged(const app::WorkerDragedSignal& signal) {
    // The base handler is not called, so _isDraged must be set here: the ordinary check still
    // reads it outside the drop state.
    _isDraged = true;
    auto* facade = dynamic_cast<WorkerFacade*>(signal.Facade);
    // A facade of another class casts to null and counts as not fitting. Both flags must be set
    // before CheckOutline reads them.
    _isDragedAvailableWorker = facade != nullptr && facade->WorkerType == ObjectWorkerType();
    CheckOutline();
}

void DroppableOutlineHandler::OnWorkerDroped() {
    _isDraged = false;
    _isDragedAvailableWorker = false;
    CheckOutline();
}

void DroppableOutlineHandler::CheckOutline() {
    StateController& c = Controller();
    auto* droppable = dynamic_cast<IDroppableTarget*>(&c);
    if (droppable == nullptr || !droppable->IsDroppableState()) {
        OutlineHandler::CheckOutline();
        return;
    }
    if (!_isDragedAvailableWorker || !c.IsShowingOutline()) {
        HideOutline();
        return;
    }
    auto* holder = dynamic_cast<IWorkerHandlerProvider*>(&c);
    auto balance = c.GetBalanceSettings();
    const int places = balance != nullptr ? balance->WorkerCount : 1;
    // With a WorkerCount of 2, one worker present leaves a place (1 < 2) and gives green if the
    // resources are there; two present give red. A controller that provides no worker count gets
    // red too.
    ShowOutline(holder != nullptr && holder->GetCurrentWorkerCount() < places && _isResourcesAvailable);
}

}  // namespace level
