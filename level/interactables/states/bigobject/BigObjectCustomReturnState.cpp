/*
 * Connects the custom-return state to the shared BigObjectPipeline. Construct gathers the step
 * factories and services into _makers, and ProvisionCustomPipeline builds a fresh plan for one
 * worker and hands both over. Positions are worked out from the settings on each request and not
 * cached, so they follow the state when it moves.
 */
#include "level/interactables/states/bigobject/BigObjectCustomReturnState.h"

#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <stdexcept>

namespace level {

using platform::engine::Vector3;

void BigObjectCustomReturnState::Construct(AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                                           AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                                           AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                                           AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory) {
    // The members read here are inherited and copied as plain pointers, so the base classes must
    // have received theirs first; one that is still null now stays null in _makers.
    _makers.function = _aiFunctionTaskFactory;
    _makers.interact = _aiInteractTaskFactory;
    _makers.moveToPosition = _aiMoveToPositionTaskFactory;
    _makers.moveToObject = aiMoveToObjectTaskFactory;
    _makers.fakeInteract = aiFakeInteractTaskFactory;
    _makers.secondaryInteract = aiSecondaryInteractTaskFactory;
    _makers.waitForOthers = aiWaitingForOtherWorkersFactory;
    _makers.taskManager = _taskManager;
    _makers.floating = _fxFloatingResourcesManager;
    _makers.bus = _signalBus;
}

void BigObjectCustomReturnState::DescribeFields(platform::engine::FieldVisitor& fields) {
    CustomReturnState::DescribeFields(fields);
    fields.Field("InteractPositionSettings", InteractPositionSettings);
    fields.Field("AfterInteractPositionSettings", AfterInteractPositionSettings);
}

void BigObjectCustomReturnState::Enter() {
    CustomReturnState::Enter();
    // Set after the base call, so it overrides whatever the base leaves in Interactable.
    Interactable = false;
}

void BigObjectCustomReturnState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                         bool isPrimaryMode) {
    BigObjectPipeline::Plan plan;
    // The index selects the stand and the after-work position alike. A third worker also gets 1
    // and so shares both places with the second.
    plan.index = isPrimaryMode ? 0 : 1;
    plan.inclusive = false;
    plan.returnHome = _isReturnHome;
    plan.stands = GetWorkerPositions();
    plan.afterStands = GetWorkerAfterInteractPositions();
    plan.owner = &gameObject();
    BigObjectPipeline::Provision(_makers, plan, aiController, task, aiFacade, isPrimaryMode);
}

std::vector<Vector3> BigObjectCustomReturnState::GetWorkerPositions() {
    return BigObjectPipeline::Positions(InteractPositionSettings, GetPosition(), gameObject());
}

Vector3 BigObjectCustomReturnState::GetWorkerPosition(int index) {
    // With two stands, index 2 or -1 is logged and answered with the state's own position.
    return BigObjectPipeline::At(GetWorkerPositions(), index, GetPosition(), "stand position", gameObject());
}

Vector3 BigObjectCustomReturnState::GetWorkerPosition(IWorker&) {
    throw std::logic_error("BigObjectCustomReturnState gives stand positions by index only");
}

std::vector<Vector3> BigObjectCustomReturnState::GetWorkerAfterInteractPositions() {
    return BigObjectPipeline::Positions(AfterInteractPositionSettings, GetPosition(), gameObject());
}

Vector3 BigObjectCustomReturnState::GetWorkerAfterInteractPosition(int index) {
    // An empty list is an error here and gives the state's position, whereas Provision takes an
    // empty list to mean that there is no walk after the work.
    return BigObjectPipeline::At(GetWorkerAfterInteractPositions(), index, GetPosition(), "after-work position",
                                 gameObject());
}

}  // namespace level
