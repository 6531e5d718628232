/*
 * Hands the work of a many-worker object over to BigObjectPipeline. Construct gathers the step
 * factories and services into one bundle, and ProvisionCustomPipeline joins that bundle with a
 * plan built for the worker just assigned. The position getters resolve the two designer records
 * against the state's current position, and the plan draws on the same getters, so outside callers
 * and the pipeline get their stands by one rule.
 */
#include "level/interactables/states/bigobject/BigObjectState.h"

#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/tasks/Task.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <stdexcept>

namespace level {

using platform::engine::Vector3;

void BigObjectState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                               AIInteractTask::Factory* aiInteractTaskFactory,
                               AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                               AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                               AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                               AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                               AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory,
                               TaskManager* taskManager) {
    _makers.function = aiFunctionTaskFactory;
    _makers.interact = aiInteractTaskFactory;
    _makers.moveToPosition = aiMoveToPositionTaskFactory;
    _makers.moveToObject = aiMoveToObjectTaskFactory;
    _makers.fakeInteract = aiFakeInteractTaskFactory;
    _makers.secondaryInteract = aiSecondaryInteractTaskFactory;
    _makers.waitForOthers = aiWaitingForOtherWorkersFactory;
    _makers.taskManager = taskManager;
    // These two come from inherited members, not from the arguments, so the base class has to be
    // injected before this method runs.
    _makers.floating = _fxFloatingResourcesManager;
    _makers.bus = _signalBus;
}

void BigObjectState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("InteractPositionSettings", InteractPositionSettings);
    fields.Field("AfterInteractPositionSettings", AfterInteractPositionSettings);
    fields.Field("MoveToInteractPosition", MoveToInteractPosition);
}

void BigObjectState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                             bool isPrimaryMode) {
    BigObjectPipeline::Plan plan;
    // The worker being provisioned must already be counted in the task: the first gives 1 - 1 = 0
    // and takes stand 0, the third takes stand 2. Called before the assignment, this would repeat
    // the previous worker's index, or give -1 for the first.
    plan.index = task.GetAssignedWorkersCount() - 1;
    plan.inclusive = MoveToInteractPosition;
    plan.returnHome = _isReturnHome;
    // Both lists are worked out anew on each call, so a plan uses the object's position at the
    // time its worker is provisioned.
    plan.stands = GetWorkerPositions();
    plan.afterStands = GetWorkerAfterInteractPositions();
    plan.owner = &gameObject();
    BigObjectPipeline::Provision(_makers, plan, aiController, task, aiFacade, isPrimaryMode);
}

std::vector<Vector3> BigObjectState::GetWorkerPositions() {
    return BigObjectPipeline::Positions(InteractPositionSettings, GetPosition(), gameObject());
}

Vector3 BigObjectState::GetWorkerPosition(int index) {
    return BigObjectPipeline::At(GetWorkerPositions(), index, GetPosition(), "stand position", gameObject());
}

Vector3 BigObjectState::GetWorkerPosition(IWorker&) {
    throw std::logic_error("BigObjectState gives stand positions by index only");
}

std::vector<Vector3> BigObjectState::GetWorkerAfterInteractPositions() {
    return BigObjectPipeline::Positions(AfterInteractPositionSettings, GetPosition(), gameObject());
}

Vector3 BigObjectState::GetWorkerAfterInteractPosition(int index) {
    return BigObjectPipeline::At(GetWorkerAfterInteractPositions(), index, GetPosition(), "after-work position",
                                 gameObject());
}

}  // namespace level
