/*
 * Links three parties: the serving interactable, the queue and the customers in it. Task signals
 * for the serving interactable move the front customer's state, the queue's move callback resets
 * it, and queue state changes decide whether serving is possible. Two lists carry the progress:
 * _controllers shrinks as customers are served in a custom-return state, and
 * _alreadyActivateControllers marks customers whose decision has been made. The front customer is
 * asked from the queue each time, not stored.
 */
#include "level/interactables/components/queue/CameraAccumulatesQueueComponent.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/queue/QueueAccumulateStateController.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

namespace {
bool Contains(const std::vector<StateController*>& list, const StateController* controller) {
    return std::find(list.begin(), list.end(), controller) != list.end();
}
}  // namespace

void CameraAccumulatesQueueComponent::Awake() {
    // This is a separate list, so erasing served customers from it leaves the queue's own list
    // untouched.
    if (_queueController != nullptr) _controllers = _queueController->ChildrenControllers;
}

void CameraAccumulatesQueueComponent::Construct(platform::signals::SignalBus& signalBus,
                                                StateController& stateController) {
    _signalBus = &signalBus;
    _stateController = &stateController;
    _subscriptions.Add<app::GameStateChangedSignalPtr>(
        signalBus, [this](const app::GameStateChangedSignalPtr& s) { OnGameStateChanged(s); });
    _subscriptions.Add<TaskStatusChangedSignal>(signalBus,
                                                [this](const TaskStatusChangedSignal& s) { OnTaskStatusChanged(s); });
    _subscriptions.Add<StateChangedGlobalSignal>(signalBus,
                                                 [this](const StateChangedGlobalSignal& s) { OnStateChanged(s); });
    // The signal subscriptions above stay in place without a queue; CurrentChild then returns null
    // and the handlers change no customer.
    if (_queueController == nullptr) {
        ReportError("No queue controller");
        return;
    }
    _queueAlive = _queueController;
    // The listener is stored with this as its owner, the key by which OnDestroy finds and removes
    // it.
    _queueController->OnControllerStartMove.push_back(
        {this, [this](StateController& controller, bool toTarget) { OnCurrentControllerStartMove(controller, toTarget); }});
}

void CameraAccumulatesQueueComponent::OnDestroy() {
    _subscriptions.Clear();
    // Goes through the reference instead of _queueController, because a raw pointer would not show
    // that the queue is already destroyed.
    QueueAccumulateStateController* queue = _queueAlive.Get();
    if (queue == nullptr) return;
    std::erase_if(queue->OnControllerStartMove, [this](const auto& listener) { return listener.Owner == this; });
}

void CameraAccumulatesQueueComponent::ReportError(const std::string& what) const {
    core::LogSystem::Error("[CameraAccumulatesQueueComponent] " + what + ": " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

StateController* CameraAccumulatesQueueComponent::CurrentChild() const {
    return _queueController != nullptr ? _queueController->CurrentController() : nullptr;
}

void CameraAccumulatesQueueComponent::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::PreGameplay) return;
    for (StateController* controller : _controllers) {
        if (controller != nullptr) controller->SetState(1);
    }
}

void CameraAccumulatesQueueComponent::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    // Compares addresses as ITaskTarget, so tasks aimed at other interactables are ignored.
    if (signal.Task == nullptr || &signal.Task->GetTarget() != static_cast<ITaskTarget*>(_stateController)) return;
    StateController* child = CurrentChild();
    if (dynamic_cast<CustomReturnState*>(_stateController->CurrentState()) != nullptr) {
        // With customers A, B, C and A in front, the first Finished leaves B, C. A second one
        // while A is still in front fails the Contains test, so A is not advanced twice. Running
        // and Cancelled do nothing in this kind of state.
        if (signal.ETaskStatus != ETaskStatus::Finished || child == nullptr || !Contains(_controllers, child)) return;
        child->NextState();
        std::erase(_controllers, child);
        return;
    }
    if (child == nullptr) return;
    if (signal.ETaskStatus == ETaskStatus::Cancelled) {
        child->SetState(1);
        // Removing the mark lets the next state change of the queue decide Interactable afresh for
        // this customer.
        std::erase(_alreadyActivateControllers, child);
    } else if (signal.ETaskStatus == ETaskStatus::Running) {
        child->NextState();
    }
}

void CameraAccumulatesQueueComponent::OnCurrentControllerStartMove(StateController& controller, bool toTarget) {
    // The error return also protects back() below, which must not be called on an empty vector.
    if (_controllers.empty()) {
        ReportError("A customer moved after every customer was served");
        return;
    }
    // The last customer still to serve keeps its state when it moves away from the target; other
    // moves put the front customer in state 0.
    if (&controller == _controllers.back() && !toTarget) return;
    if (StateController* child = CurrentChild()) child->SetState(0);
}

void CameraAccumulatesQueueComponent::OnStateChanged(const StateChangedGlobalSignal& signal) {
    if (_stateController == nullptr) return;
    StateController* child = CurrentChild();
    if (_queueController != nullptr && signal.Controller == _queueController && child != nullptr &&
        !Contains(_alreadyActivateControllers, child)) {
        if (auto* state = dynamic_cast<BaseState*>(_stateController->CurrentState())) {
            // Set before the outline signal is fired, so listeners find the new value. A queue
            // with no current state gives false.
            state->Interactable = dynamic_cast<AccumulatorState*>(_queueController->CurrentState()) != nullptr;
            // Marked only once a base state was found; with no serving state yet, the decision
            // stays open for the next queue change.
            _alreadyActivateControllers.push_back(child);
            _signalBus->TryFire(fx::OutlineUpdatedSignal{state});
        } else if (_stateController->CurrentState() != nullptr) {
            ReportError("The serving state is not a base state");
        }
    }
    // Fired for state changes of other controllers as well, not just the queue's.
    _signalBus->TryFire(fx::OutlineUpdatedSignal{_stateController});
}

void CameraAccumulatesQueueComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_queueController", _queueController);
}

}  // namespace level
