/*
 * Builds the work sequence for a worker dropped on this target: walk there, wait for the others,
 * then work. The task's status follows it, from Preparing at build time through WaitingOthers on
 * arrival to Running when the wait ends. The task's target supplies the object to walk to and the
 * balance where it can, and this state fills in otherwise. Both are read while the steps are
 * built, not when they run.
 */
#include "level/interactables/states/pipeline/ResourceIncreamentProviderState.h"

#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/WorkerFacade.h"

namespace level {

void ResourceIncreamentProviderState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                                                AIInteractTask::Factory* aiInteractTaskFactory,
                                                AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                                                AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                                                AIWaitForOtherWorkers::Factory* aiWaitForOtherWorkersFactory,
                                                AIWaitWhileBusyTask::Factory* aiWaitWhileBusyTaskFactory,
                                                AIWaitAndFunction::Factory* aiWaitAndFunctionFactory,
                                                TaskManager* taskManager) {
    // Only pointers are kept, so the factories and the task manager must stay alive as long as
    // pipelines can be built.
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _aiSecondaryInteractTaskFactory = aiSecondaryInteractTaskFactory;
    _aiWaitForOtherWorkersFactory = aiWaitForOtherWorkersFactory;
    _aiWaitWhileBusyTaskFactory = aiWaitWhileBusyTaskFactory;
    _aiWaitAndFunctionFactory = aiWaitAndFunctionFactory;
    _taskManager = taskManager;
}

void ResourceIncreamentProviderState::ProvisionCustomPipeline(AIController& aiController, Task& task,
                                                              IAIFacade& aiFacade, bool isPrimaryMode) {
    (void)isPrimaryMode;
    auto* worker = dynamic_cast<WorkerFacade*>(&aiFacade);
    // Leaves before any status change, so a rejected worker does not move the task to Preparing.
    if (worker == nullptr || worker->GetWorkerType() != EWorkerType::Worker) return;
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    // Set at once, unlike the later statuses, which are queued as steps and change only when the
    // worker gets to them.
    pipelineTask.SetStatus(ETaskStatus::Preparing);
    ITaskTarget& target = task.GetTarget();
    auto* interactable = dynamic_cast<IInteractableTarget*>(&target);
    // A target that is not interactable has no object to ask for here, so the worker walks to this
    // state's own object.
    platform::engine::SceneObject* targetObject = interactable != nullptr ? interactable->GetGameObject() : &gameObject();
    aiController.PushTask(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, targetObject,
                                                       static_cast<float>(EMoveType::Empty), false));
    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory,
        AIFunctionTask::Action([pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingOthers); })));
    aiController.PushTask(MakeStep<AIWaitForOtherWorkers>(_aiWaitForOtherWorkersFactory, &task));
    // Every worker queues this, primary or not, so with several workers Running is set more than
    // once.
    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory,
        AIFunctionTask::Action([pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::Running); })));
    // The target's own balance takes precedence over this state's.
    auto balance = dynamic_cast<IBalanceSettingsProvider*>(&target) != nullptr
                       ? dynamic_cast<IBalanceSettingsProvider*>(&target)->GetBalanceSettings()
                       : GetBalanceSettings();
    // No balance gives zero time and type 0. The type travels as a float because the step takes it
    // so: an InteractionTime of 4 with a type of value 2 arrives as 4.0 and 2.0.
    const float time = balance != nullptr ? balance->InteractionTime : 0.0f;
    const float type = balance != nullptr ? static_cast<float>(balance->InteractionType) : 0.0f;
    // The interactable may be null here, when the cast above failed.
    aiController.PushTask(MakeStep<AIInteractTask>(_aiInteractTaskFactory, time, type, interactable, &aiFacade, &task));
}

}  // namespace level
