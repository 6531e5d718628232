#pragma once
// A building that dropped workers enter and stay in. While at least one is
// inside it produces its Give times the number of workers inside at the end
// of every period of FloatParam0 seconds; a worker leaves only when the
// player takes it out (the droppable bar's cancel cancels its task).
//
// Protocol: each dropped worker's ProvisionCustomPipeline walks it in,
// teleports it to its exit position, hides it and parks it in a
// wait-and-function step that starts the interaction (a worker in) and, when
// the worker's task is cancelled, finishes it (a worker out). Child i of the
// state's object shows the building with i workers inside. Tick counts the
// period at the speed in use (0 while the waypoint is frozen); the bar hears
// DroppableProducingStart, Changed and Stop.

#include "level/interactables/states/droppable/DroppableBaseState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/ai/moving/AIMoveToPositionWithCancelCallbackTask.h"
#include "level/workers/ai/moving/AITeleportToPositionTask.h"
#include "level/workers/ai/working/AIWaitAndFunction.h"

#include <vector>

namespace app {
class IGameStateSource;
}

namespace level {

struct FrozenStateChangedSignal;
class TaskManager;

class DroppableProducingProviderState : public DroppableBaseState {
public:
    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(TaskManager* taskManager, app::IGameStateSource* gameManager,
                   AIFunctionTask::Factory* aiFunctionTaskFactory,
                   AIMoveToPositionWithCancelCallbackTask::Factory* aiMoveToPositionWithCancelCallbackTaskFactory,
                   AITeleportToPositionTask::Factory* aiTeleportToPositionTaskFactory,
                   AIWaitAndFunction::Factory* aiWaitAndFunctionFactory);

    void Enter() override;
    void Exit() override;
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;

    // The workers inside.
    int GetCurrentWorkerCount() override { return static_cast<int>(_workers.size()); }
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    ECancelCommandType GetCancelType() override { return ECancelCommandType::Uncancel; }
    bool IsAvailableBonus() override { return false; }
    // Give times the workers counted as working.
    ResourceStacks GetGiveResources() override;

    void SetSpeedMultiplier(float multiplier);
    bool TrySetSpeedMultiplier(float multiplier) {
        SetSpeedMultiplier(multiplier);
        return true;
    }
    void Restart();
    bool IsBusy() const { return !_workers.empty(); }
    float GetCurrentTimeout() const { return _currentTimeout; }
    float GetCurrentMultiplier() const { return _currentMultiplier; }

    using BaseState::DropResources;
    // The period's yield into the stock.
    void DropResources();

private:
    float Period();
    void UpdateState();
    void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);
    void FireChanged();

    TaskManager* _taskManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIMoveToPositionWithCancelCallbackTask::Factory* _aiMoveToPositionWithCancelCallbackTaskFactory = nullptr;
    AITeleportToPositionTask::Factory* _aiTeleportToPositionTaskFactory = nullptr;
    AIWaitAndFunction::Factory* _aiWaitAndFunctionFactory = nullptr;
    float _currentTimeout = 0;
    float _speedMultiplier = 1;
    float _currentMultiplier = 1;
    bool _isFrozen = false;
    std::vector<platform::engine::SceneObject*> _childGameObjects;
    int _counter = 0;
};

}  // namespace level
