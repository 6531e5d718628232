/*
 * On entry, calls NextState on the controllers connected to the object's waypoints, one waypoint
 * after another. Each waypoint's list is copied just before its own objects move, so later
 * waypoints see the changes made by earlier ones.
 */
#include "level/interactables/states/flow/PaddockCowState.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/movers/IMovementProvider.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <vector>

namespace level {

void PaddockCowState::Construct(IPathGraph* pathGraph, IMovementProvider* movementProvider) {
    _pathGraph = pathGraph;
    _movementProvider = movementProvider;
}

void PaddockCowState::Enter() {
    BaseState::Enter();
    auto* entity = dynamic_cast<MapEntity*>(_movementProvider);
    // Stays null when there is no mover or the mover is not a MapEntity.
    _transform = entity != nullptr ? &entity->GetTransform() : nullptr;
    if (_signalBus == nullptr) return;
    for (WayPoint* point : _pathController->GetWayPoints()) {
        if (point == nullptr) continue;
        std::vector<platform::engine::ObjectRef<StateController>> standing;
        for (const auto& object : point->ConnectedGameObjects) {
            if (platform::engine::SceneObject* found = object.Get()) {
                if (auto* controller = found->GetComponent<StateController>()) standing.emplace_back(controller);
            }
        }
        for (const auto& controller : standing) {
            // The copy holds references that are resolved again here, because moving one object on
            // may have destroyed a later one.
            if (StateController* alive = controller.Get()) alive->NextState();
        }
    }
}

}  // namespace level
