#pragma once
// A workshop: a worker walks in and disappears inside, and while it stays
// (phase Busy) the interactable produces its Give every FloatParam0 seconds
// at its speed. The worker comes out when the phase is Empty again (the
// task is cancelled, or something sets it), which also ends the interaction.
//
// Pipeline of each worker: show the worker, walk to the workshop, task
// WaitingOthers, wait for the co-workers; the primary worker then sets the
// task WaitingCancel and the workshop Busy; every worker waits while busy.

#include "level/interactables/providers/IProducingProvider.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/ai/working/AISecondaryInteractTask.h"
#include "level/workers/ai/working/AIWaitWhileBusyTask.h"

namespace level {

class TaskManager;

class ProducingProviderState : public ResourceProviderState, public IProducingProvider {
public:
    enum class EState : int { Empty = 0, Busy = 1 };

    using InjectBase = ResourceProviderState;
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitForOtherWorkersFactory,
                   AIWaitWhileBusyTask::Factory* aiWaitWhileBusyTaskFactory, TaskManager* taskManager);

    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractableOrWorking() override { return IsInteractable(); }
    bool IsAvailableBonus() override { return false; }

    virtual bool IsBusy() { return _currentState == EState::Busy; }
    bool IsEmpty() override { return _currentState == EState::Empty; }
    virtual void SetBusy() { _currentState = EState::Busy; }
    void SetEmpty() override { _currentState = EState::Empty; }

protected:
    void OnDestroy() override;
    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    AISecondaryInteractTask::Factory* _aiSecondaryInteractTaskFactory = nullptr;
    AIWaitForOtherWorkers::Factory* _aiWaitForOtherWorkersFactory = nullptr;
    AIWaitWhileBusyTask::Factory* _aiWaitWhileBusyTaskFactory = nullptr;
    TaskManager* _taskManager = nullptr;
    EState _currentState = EState::Empty;
};

}  // namespace level
