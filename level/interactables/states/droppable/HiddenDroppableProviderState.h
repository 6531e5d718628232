#pragma once
// A drop spot next to a select interactable (a flower or the like): the
// dragged worker walks in, works once, hides and waits until the select
// interactable has moved on; the finished work advances that interactable.
//
// Protocol: when the game leaves PreGameplay the state finds its select
// interactable among the objects on its waypoints; until then (or without
// one) it is neither interactable nor available nor outlined. While a
// worker is on its way or working the select interactable is blocked and the
// state's collider is off, so no second drop lands.

#include "app/flow/GameSignals.h"
#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/states/droppable/DroppableBaseState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/ai/drag/AIDragAndDropTask.h"
#include "level/workers/ai/waiting/AIWaitAviabilityTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::engine {
class Collider2D;
}

namespace level {

class ISelectStateProvider;
class TaskManager;

class HiddenDroppableProviderState : public DroppableBaseState, public IRecoveryBonusProvider {
public:
    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(TaskManager* taskManager, AIFunctionTask::Factory* aiFunctionTaskFactory,
                   AIDragAndDropTask::Factory* aiDragAndDropTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIWaitAviabilityTask::Factory* aiWaitAviabilityTaskFactory);

    void Enter() override;
    void Exit() override;

    bool IsInteractable() override;
    bool IsAvailable() override;
    bool IsShowingOutline() override;
    bool IsDroppableState() const override;
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    bool IsCheckPathToTarget() override { return false; }
    ECancelCommandType GetCancelType() override { return ECancelCommandType::Uncancel; }
    bool IsAvailableBonus() override { return false; }
    void OnInteractionFinished(int multiplier) override;

    // Kept only; no timing of this state depends on it.
    void SetSpeedMultiplier(float multiplier) override { _multiplier = multiplier; }
    bool TrySetSpeedMultiplier(float multiplier) override {
        _multiplier = multiplier;
        return true;
    }

    ISelectStateProvider* GetSelectStateProvider() const { return _selectStateProvider; }

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    bool IsSelectOpen() const;

    TaskManager* _taskManager = nullptr;
    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIDragAndDropTask::Factory* _aiDragAndDropTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIWaitAviabilityTask::Factory* _aiWaitAviabilityTaskFactory = nullptr;
    platform::engine::Collider2D* _collider = nullptr;
    float _multiplier = 1;
    ISelectStateProvider* _selectStateProvider = nullptr;
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace level
