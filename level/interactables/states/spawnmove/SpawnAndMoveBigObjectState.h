#pragma once
// A two-position custom pipeline (the big-object steps) whose work sets a
// new interactable travelling: the first worker to end (or break off) its
// walk to its after-work position spawns it. The primary worker stands at
// position 0 and drives the work; every other worker uses position 1. When
// the trip is complete (or a firework rocket hits), the object and this
// interactable advance.
//
// Protocol: Enter listens for FlyingStateControllerMoveCompleteSignal, Exit
// stops. Position indices the level data has no entry for are logged with
// the state's scene path and answer the state's position.

#include "level/interactables/providers/IWorkerFinishPositionProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/bigobject/BigObjectPipeline.h"
#include "level/interactables/states/spawnmove/SpawnedMovingObject.h"
#include "level/workers/ai/moving/AIMoveToPositionWithStopCallbackTask.h"

namespace platform::di {
class DiContainer;
}

namespace level {

struct FlyingStateControllerMoveCompleteSignal;

class SpawnAndMoveBigObjectState : public BaseState,
                                   public IWorkerPositionProvider,
                                   public IWorkerFinishPositionProvider {
public:
    using InjectBase = BaseState;

    // Designer.
    level::ResourceDropSettings ResourceDropSettings;
    level::InteractPositionSettings InteractPositionSettings;
    level::InteractPositionSettings AfterInteractPositionSettings;

    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(platform::di::DiContainer& container, AIFunctionTask::Factory* aiFunctionTaskFactory,
                   AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                   AIMoveToPositionWithStopCallbackTask::Factory* aiMoveToPositionWithStopCallbackTaskFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                   AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory, TaskManager* taskManager);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SetResourcePrefab(platform::engine::Template prefab) { _object.SetPrefab(std::move(prefab)); }

    void Enter() override;
    void Exit() override;
    bool TryChangeStateAfterFireworkRocketHit() override;
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;

    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    // Not supported: workers stand by index here (throws std::logic_error).
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;
    std::vector<platform::engine::Vector3> GetWorkerAfterInteractPositions() override;
    platform::engine::Vector3 GetWorkerAfterInteractPosition(int index) override;

    void SpawnObject();
    bool IsSpawned() const { return _spawned; }
    platform::engine::SceneObject* GetSpawnedObject() const { return _object.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnMovementComplete(const FlyingStateControllerMoveCompleteSignal& signal);
    void Subscribe(bool flag);

    platform::di::DiContainer* _container = nullptr;
    BigObjectPipeline::Makers _makers;
    AIMoveToPositionWithStopCallbackTask::Factory* _moveWithStopCallback = nullptr;
    SpawnedMovingObject _object;
    bool _spawned = false;
    bool _subscribed = false;
};

}  // namespace level
