/*
 * Finds the waypoint of the workers' home by scanning in index order for the first one whose
 * single attached object provides workers of type Worker; -1 when there is none.
 */
#include "level/interactables/controller/StateController.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"

namespace level {

namespace {

bool IsHomeOfWorkers(const platform::engine::SceneObject* object) {
    if (object == nullptr) return false;
    auto* home = dynamic_cast<IWorkerProviderBuilding*>(object->GetComponent<StateController>());
    return home != nullptr && home->IsProvideWorkers() && home->GetProvidedWorkerType() == EWorkerType::Worker;
}

}  // namespace

int PathGraph::FindHomeWayPoint() const {
    for (int i = 0; i < WayPointCount(); ++i) {
        const auto& objects = _wayPoints[i]->ConnectedGameObjects;
        // A second attached object rules the waypoint out, even if one of the two is a home.
        if (objects.size() == 1 && IsHomeOfWorkers(objects.front().Get())) return i;
    }
    return -1;
}

}  // namespace level
