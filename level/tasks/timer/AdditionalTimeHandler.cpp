/*
 * Adds up one-way walks, in seconds, over the costly states of the level's interactables. The
 * registry supplies the objects, the buildings and workers supply a home and a speed for each
 * state's worker type, and the graph supplies the path length. Nothing is stored between calls, so
 * each call searches the paths anew.
 */
#include "level/tasks/timer/AdditionalTimeHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/Path.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

float AdditionalTimeHandler::GetAdditionalTime() {
    // A plain sum: the average of nothing would be NaN, an empty level needs no time.
    float total = 0.0f;
    if (!_pathGraph || !_interactableManager || !_buildingManager || !_workerManager) return total;
    for (IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(interactable);
        if (controller == nullptr) continue;
        for (IState* state : controller->States) {
            // The cast of a null entry is null as well, so empty slots are skipped here too. An
            // object with three costly states adds its walk three times.
            auto* baseState = dynamic_cast<BaseState*>(state);
            if (baseState == nullptr || !baseState->Interactable || !baseState->BalanceSettings ||
                baseState->BalanceSettings->Cost.empty())
                continue;
            const EWorkerType type = baseState->BalanceSettings->WorkerType;
            IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(type, ESubLevelType::Main);
            IWorker* worker = _workerManager->GetWorker(type);
            platform::engine::SceneObject* object = baseState->GetGameObject();
            // A speed of zero or less must not reach the division below, where it would give an
            // infinite or negative time.
            if (home == nullptr || worker == nullptr || object == nullptr || worker->GetSpeed() <= 0.0f) continue;
            const auto path =
                _pathGraph->SearchPath(object->transform().position(), home->GetGameObject().transform().position());
            if (!path || path->PathStatus != Path::EPathStatus::Ok) continue;
            // A path of length 12 at speed 3 adds 4.
            total += path->Length() / worker->GetSpeed();
        }
    }
    return total;
}

}  // namespace level
