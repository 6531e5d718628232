/*
 * Outlines a building that accepts dropped workers, adding to the ordinary checks a path from the
 * building to the home of its worker type. Each CheckOutline looks up that home and refreshes the
 * path flag, then either decides for the drop state or passes on to OutlineHandler. Worker
 * availability still comes from the base, which asks the overridden GetWorkerCount how many
 * workers are needed.
 */
#include "level/interactables/handlers/outline/DroppableProducingOutlineHandler.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/outline/OutlineQueries.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/PathChangedSignal.h"

namespace level {

namespace {
// The cast fails for controllers that are no drop target, and they count as not being in the drop
// state.
bool InDropState(StateController& c) {
    auto* droppable = dynamic_cast<IDroppableTarget*>(&c);
    return droppable != nullptr && droppable->IsDroppableState();
}
}  // namespace

void DroppableProducingOutlineHandler::Initialize() {
    // The base evaluates once in here through the virtual CheckOutline, so the building manager is
    // already used at this point.
    OutlineHandler::Initialize();
    _ownSubscriptions.Add<PathChangedSignal>(_signalBus, [this] { CheckOutline(); });
    _ownSubscriptions.Add<StateChangedSignal>(_signalBus, [this] { CheckOutline(); });
}

void DroppableProducingOutlineHandler::Dispose() {
    OutlineHandler::Dispose();
    // The base clears just its own list, so the two extra subscriptions must be ended here.
    _ownSubscriptions.Clear();
}

// In the drop state one worker at a time is enough: a building with a WorkerCount of 3 asks the
// manager for 1 there and for 3 in other states.
int DroppableProducingOutlineHandler::GetWorkerCount() {
    return InDropState(Controller()) ? 1 : OutlineHandler::GetWorkerCount();
}

void DroppableProducingOutlineHandler::CheckOutline() {
    StateController& c = Controller();
    if (_buildingManager == nullptr || _taskManager == nullptr) return;
    IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(ObjectWorkerType(), ESubLevelType::Main);
    auto* homeTarget = dynamic_cast<ITaskTarget*>(home);
    // These early returns neither show nor hide, so whatever outline was drawn last stays.
    if (homeTarget == nullptr) return;
    _isPathToHome = _taskManager->CheckPathAvailableFromBuild(c, homeTarget->GetGameObject());
    if (!InDropState(c)) {
        OutlineHandler::CheckOutline();
        return;
    }
    auto* holder = dynamic_cast<IWorkerHandlerProvider*>(&c);
    // Places come from the full WorkerCount, not from GetWorkerCount, which would answer 1 here
    // and close the building after its first worker.
    const int places = outline::ObjectWorkerCount(c);
    const bool free = holder != nullptr && holder->GetCurrentWorkerCount() < places;
    // Resources take no part in this test, and a running drag hides the outline, unlike in
    // DroppableOutlineHandler.
    if (c.IsShowingOutline() && _isPathAvailable && !_isDraged && _isWorkerPathAvailable && _isPathToHome &&
        _isWorkerAvailable && free) {
        ShowOutline(true);
    } else {
        HideOutline();
    }
}

}  // namespace level
