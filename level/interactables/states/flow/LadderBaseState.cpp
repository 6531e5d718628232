/*
 * Appends a ladder-carrying walk to a worker's queue once the work of this state is done. The
 * destination is settled first, and only then is the queue cleared and refilled, so a failed
 * search leaves the worker as it was. The ladder place wins while its path is available; otherwise
 * the worker's home is used.
 */
#include "level/interactables/states/flow/LadderBaseState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/components/controllers/LadderPlaceStateController.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/tasks/settings/EMoveType.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void LadderBaseState::Construct(AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                                BuildingManager* buildingManager) {
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _buildingManager = buildingManager;
}

void LadderBaseState::ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                  bool isPrimaryMode) {
    // Workers other than the primary one keep their queue untouched, so only one of them carries
    // the ladder.
    if (!isPrimaryMode || _buildingManager == nullptr) return;
    LadderPlaceStateController* place = nullptr;
    // The cast gives null for other buildings, so place ends up null when the loop runs out
    // without a match.
    for (IBuilding* building : _buildingManager->GetAllBuildings()) {
        if ((place = dynamic_cast<LadderPlaceStateController*>(building)) != nullptr) break;
    }
    platform::engine::SceneObject* destination = nullptr;
    const bool toPlace = place != nullptr && place->IsPathAvailable();
    if (toPlace) {
        destination = &place->gameObject();
    } else if (IWorkerProviderBuilding* home =
                   _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main)) {
        destination = &home->GetGameObject();
    }
    if (destination == nullptr) {
        // The worker keeps its queue: the worker core still closes the task.
        core::LogSystem::Error("[LadderBaseState] Neither a reachable ladder place nor a home for the ladder of " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The reset has to come before any push, or it would drop the steps of the ladder place's
    // state along with the old ones.
    aiController.Reset();
    if (toPlace) {
        // A state without a pipeline of its own would throw when asked for one.
        auto* placeState = dynamic_cast<BaseState*>(place->CurrentState());
        if (placeState != nullptr && placeState->IsProvideCustomPipeline()) {
            placeState->ProvisionCustomPipeline(aiController, task, aiFacade, true);
        }
    }
    // The move type travels as a float in the step's number argument, hence the double cast from
    // the enum.
    aiController.PushTask(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, destination,
                                                       static_cast<float>(static_cast<int>(EMoveType::Ladder)), true));
}

}  // namespace level
