#pragma once
// A drag-and-drop target that only standard workers of type Worker work at:
// the dropped worker walks to it, waits for its co-workers and works for the
// balance's interaction time. Nothing is carried home afterwards. Any other
// worker (a Cloud, or not a standard Worker) gets no steps.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/ai/working/AISecondaryInteractTask.h"
#include "level/workers/ai/working/AIWaitAndFunction.h"
#include "level/workers/ai/working/AIWaitWhileBusyTask.h"

namespace level {

class TaskManager;

class ResourceIncreamentProviderState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitForOtherWorkersFactory,
                   AIWaitWhileBusyTask::Factory* aiWaitWhileBusyTaskFactory,
                   AIWaitAndFunction::Factory* aiWaitAndFunctionFactory, TaskManager* taskManager);

    virtual bool IsDroppableState() { return true; }
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;

protected:
    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    AISecondaryInteractTask::Factory* _aiSecondaryInteractTaskFactory = nullptr;
    AIWaitForOtherWorkers::Factory* _aiWaitForOtherWorkersFactory = nullptr;
    AIWaitWhileBusyTask::Factory* _aiWaitWhileBusyTaskFactory = nullptr;
    AIWaitAndFunction::Factory* _aiWaitAndFunctionFactory = nullptr;
    TaskManager* _taskManager = nullptr;
};

}  // namespace level
