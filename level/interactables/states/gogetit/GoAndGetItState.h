#pragma once
// A state whose worker first fetches what it needs from a storage building,
// then brings it here and works.
//
// Protocol: when the game enters PreGameplay the state fixes its target
// buildings (the registered storage buildings that hold its Cost). A tap
// asks CheckCustomAbilityCreateTask (in place of the task system's checks);
// each worker of the task gets ProvisionCustomPipeline: walk to the nearest
// reachable target building, work there (the task targets that building
// meanwhile), walk here and work. A worker taken off after it worked at the
// building sets that building back one state, giving back what it handed out.

#include "app/flow/GameSignals.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionWithCancelCallbackTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <vector>

namespace level {

class BuildingManager;
class IPathGraph;
class StateController;
class TaskManager;
class WorkerManager;

class GoAndGetItState : public BaseState {
public:
    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToPositionWithCancelCallbackTask::Factory* aiAIMoveToPositionWithCancelCallbackTaskFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory, BuildingManager* buildingManager,
                   TaskManager* taskManager, IPathGraph* pathGraph, WorkerManager* workerManager);

    void Exit() override;

    bool IsCheckCustomAbilityCreateTask() override { return true; }
    bool CheckCustomAbilityCreateTask() override;
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    void OnInteractionFinished(int multiplier) override;
    void OnInteractionCancelled() override;

    // The target buildings a path reaches, nearest first.
    std::vector<StateController*> GetAviabilityTargetBuildings();
    const std::vector<platform::engine::ObjectRef<StateController>>& GetTargetBuildings() const {
        return _targetBuildings;
    }

private:
    // What one worker took out of one building; given back at most once.
    struct Delivery {
        platform::engine::ObjectRef<StateController> Building;
        bool NeedReturnResourceInBuilding = false;
    };

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void GiveBack(Delivery& delivery);
    void FirePathBlocked(ITaskTarget& target, int from, int to);
    int WayPointOf(StateController& controller);
    int HomeWayPoint();

    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIMoveToPositionWithCancelCallbackTask::Factory* _aiAIMoveToPositionWithCancelCallbackTaskFactory = nullptr;
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    BuildingManager* _buildingManager = nullptr;
    TaskManager* _taskManager = nullptr;
    IPathGraph* _pathGraph = nullptr;
    WorkerManager* _workerManager = nullptr;
    StateController* _controller = nullptr;
    std::vector<platform::engine::ObjectRef<StateController>> _targetBuildings;
    platform::engine::ObjectRef<StateController> _lastBuildingWithResources;
    // The delivery whose worker works here now: a cancel of that work gives its resources back.
    std::shared_ptr<Delivery> _workingDelivery;
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace level
