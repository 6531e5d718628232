#pragma once
// The state of an object that a worker carries to its controller's next
// waypoint (PortableStateController) and puts down there.
//
// Protocol: ProvisionCustomPipeline queues the whole carry for the task's
// worker: walk to the object; the task runs and the object is hidden; the
// pick-up work (its finish is ignored by the portable controller); the task
// is finished, can no longer be cancelled and the object leaves its
// waypoint; walk to the next waypoint (taken when the steps are built);
// the put-down (the pick-up animation's successor); the task is done, the
// controller releases the object at the waypoint and it is shown again.
// A pick-up cut short (its work step stopped) shows the object again.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "level/workers/ai/working/AIInteractTask.h"

namespace level {

class PortableStateController;
class TaskManager;

class PortableState : public BaseState {
public:
    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                   AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory, TaskManager* taskManager);

    // The base handling; a super-worker booster is then not kept in the list.
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void OnInteractionCancelled() override;

    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;

    // The objects of the state's skeletal animators and renderer, those it has.
    void HideState();
    void ShowState();
    bool IsHidden() const { return _isHidden; }

protected:
    void Awake() override;

private:
    void SetLooksActive(bool flag);
    std::unique_ptr<AITask> MakeWork(float time, float interactionType, IInteractableTarget* target,
                                     IAIFacade* aiFacade, Task* task);

    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIFakeInteractTask::Factory* _aiFakeInteractTaskFactory = nullptr;
    AIMoveToPositionTask::Factory* _aiMoveToPositionTaskFactory = nullptr;
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    TaskManager* _taskManager = nullptr;
    PortableStateController* _controller = nullptr;
    bool _isHidden = false;
};

}  // namespace level
