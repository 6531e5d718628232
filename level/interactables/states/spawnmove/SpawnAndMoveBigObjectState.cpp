/*
 * Lets workers carry out a task at the interactable and spawns an object when one of them stops at
 * its after-work position. ProvisionCustomPipeline queues the shared steps and then this state's
 * own walk, whose stop callback calls SpawnObject. The end of the object's movement arrives as a
 * signal that Enter subscribed to, and OnMovementComplete then advances both the object and this
 * interactable. TryChangeStateAfterFireworkRocketHit advances them without waiting for that
 * signal.
 */
#include "level/interactables/states/spawnmove/SpawnAndMoveBigObjectState.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/EMoveType.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SignalBus.h"

#include <stdexcept>

namespace level {

using platform::engine::Vector3;

void SpawnAndMoveBigObjectState::Construct(
    platform::di::DiContainer& container, AIFunctionTask::Factory* aiFunctionTaskFactory,
    AIInteractTask::Factory* aiInteractTaskFactory, AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
    AIMoveToPositionWithStopCallbackTask::Factory* aiMoveToPositionWithStopCallbackTaskFactory,
    AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory, AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
    AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
    AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory, TaskManager* taskManager) {
    _container = &container;
    _makers.function = aiFunctionTaskFactory;
    _makers.interact = aiInteractTaskFactory;
    _makers.moveToPosition = aiMoveToPositionTaskFactory;
    _makers.moveToObject = aiMoveToObjectTaskFactory;
    _makers.fakeInteract = aiFakeInteractTaskFactory;
    _makers.secondaryInteract = aiSecondaryInteractTaskFactory;
    _makers.waitForOthers = aiWaitingForOtherWorkersFactory;
    _makers.taskManager = taskManager;
    // This value and the bus come from inherited members, so those must be set before Construct
    // runs.
    _makers.floating = _fxFloatingResourcesManager;
    _makers.bus = _signalBus;
    _moveWithStopCallback = aiMoveToPositionWithStopCallbackTaskFactory;
}

void SpawnAndMoveBigObjectState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
    fields.Field("InteractPositionSettings", InteractPositionSettings);
    fields.Field("AfterInteractPositionSettings", AfterInteractPositionSettings);
}

void SpawnAndMoveBigObjectState::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    if (flag) {
        // With the signal undeclared _subscribed stays false, so a later Enter tries again and no
        // unsubscribe is attempted.
        if (!_signalBus->IsDeclared<FlyingStateControllerMoveCompleteSignal>()) return;
        _signalBus->Subscribe<FlyingStateControllerMoveCompleteSignal>(this,
                                                                       &SpawnAndMoveBigObjectState::OnMovementComplete);
    } else {
        _signalBus->TryUnsubscribe<FlyingStateControllerMoveCompleteSignal>(
            this, &SpawnAndMoveBigObjectState::OnMovementComplete);
    }
    _subscribed = flag;
}

void SpawnAndMoveBigObjectState::Enter() {
    BaseState::Enter();
    Subscribe(true);
}

void SpawnAndMoveBigObjectState::Exit() {
    BaseState::Exit();
    Subscribe(false);
}

// Covers destruction without a preceding Exit; after an Exit the flag makes this Subscribe call do
// nothing.
void SpawnAndMoveBigObjectState::OnDestroy() {
    Subscribe(false);
    BaseState::OnDestroy();
}

// Worked out anew on each call from the interactable's current position, so no cached list has to
// be refreshed when it moves.
std::vector<Vector3> SpawnAndMoveBigObjectState::GetWorkerPositions() {
    return BigObjectPipeline::Positions(InteractPositionSettings, transform().position(), gameObject());
}

Vector3 SpawnAndMoveBigObjectState::GetWorkerPosition(int index) {
    return BigObjectPipeline::At(GetWorkerPositions(), index, transform().position(), "stand position", gameObject());
}

Vector3 SpawnAndMoveBigObjectState::GetWorkerPosition(IWorker& worker) {
    (void)worker;
    throw std::logic_error("SpawnAndMoveBigObjectState: GetWorkerPosition(worker) is not implemented");
}

// Has its own settings, apart from the stand positions, so an index good for one list may be out
// of range for the other.
std::vector<Vector3> SpawnAndMoveBigObjectState::GetWorkerAfterInteractPositions() {
    return BigObjectPipeline::Positions(AfterInteractPositionSettings, transform().position(), gameObject());
}

Vector3 SpawnAndMoveBigObjectState::GetWorkerAfterInteractPosition(int index) {
    return BigObjectPipeline::At(GetWorkerAfterInteractPositions(), index, transform().position(),
                                 "after-work position", gameObject());
}

void SpawnAndMoveBigObjectState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                         bool isPrimaryMode) {
    BigObjectPipeline::Plan plan;
    // The primary worker uses index 0 and a secondary one index 1, both in the plan and in the
    // after-work list below.
    plan.index = isPrimaryMode ? 0 : 1;
    plan.returnHome = _isReturnHome;
    plan.stands = GetWorkerPositions();
    plan.owner = &gameObject();
    // The after-work walk is this state's own: it spawns when it stops.
    BigObjectPipeline::Provision(_makers, plan, aiController, task, aiFacade, isPrimaryMode);
    const std::vector<Vector3> after = GetWorkerAfterInteractPositions();
    // Without after-work positions no walk is queued, and so no stop callback that could spawn the
    // object.
    if (after.empty()) return;
    // With one after-work position, index 0 passes (0 < 1) and index 1 does not (1 >= 1).
    if (plan.index >= static_cast<int>(after.size())) {
        // Logged; this worker's walk is left out, another one's may still spawn.
        BigObjectPipeline::At(after, plan.index, transform().position(), "after-work position", gameObject());
        return;
    }
    const Vector3 position = after[static_cast<std::size_t>(plan.index)];
    // The callback runs later, when the state may be gone, so it holds an object reference and
    // tests it instead of capturing this.
    platform::engine::ObjectRef<SpawnAndMoveBigObjectState> self(this);
    aiController.PushTask(MakeStep<AIMoveToPositionWithStopCallbackTask>(
        _moveWithStopCallback, position, static_cast<float>(static_cast<int>(EMoveType::Empty)),
        AIMoveToPositionWithStopCallbackTask::Callback([self](IAIFacade&) {
            auto* state = self.Get();
            // Each worker has its own walk: the first to stop spawns the object, and a later one
            // finds _spawned set.
            if (state != nullptr && !state->_spawned) state->SpawnObject();
        })));
}

void SpawnAndMoveBigObjectState::SpawnObject() {
    if (_object.IsSpawned()) return;
    // A failed spawn leaves Interactable and _spawned as they were, so another worker's callback
    // can still try.
    if (!_object.Spawn(_container, ResourceDropSettings, gameObject())) return;
    Interactable = false;
    _spawned = true;
}

void SpawnAndMoveBigObjectState::OnMovementComplete(const FlyingStateControllerMoveCompleteSignal& signal) {
    // The signal names the controller that moved; one that is not this state's object is dropped,
    // or a foreign movement would advance this interactable.
    if (!_object.Is(signal.StateController)) return;
    signal.StateController->NextState();
    _stateController->NextState();
}

// While the object has no controller only this interactable advances; the result is true in both
// cases.
bool SpawnAndMoveBigObjectState::TryChangeStateAfterFireworkRocketHit() {
    if (StateController* controller = _object.Controller()) controller->NextState();
    _stateController->NextState();
    return true;
}

}  // namespace level
