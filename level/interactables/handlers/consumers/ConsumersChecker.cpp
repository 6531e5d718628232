/*
 * Matches what one producer gives against what other interactables cost, and turns the result into
 * the producer's Interactable flag. State signals lead to OnStateChanged, which validates the
 * data, calls FindConsumers and flips the flag only when the answer differs from it. Task signals
 * lead to SetRivalsBlocked, which writes Blocked and the flag directly into other objects; their
 * own OnStateChanged then returns early until they are freed. _consumerExists links the two paths,
 * since it holds the value that freeing restores. Construct has to run first, because it sets the
 * pointers used throughout.
 */
#include "level/interactables/handlers/consumers/ConsumersChecker.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/interactables/states/production/ProductionState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void ConsumersChecker::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_offState", _offState);
    fields.Field("_statesToCheck", _statesToCheck);
    fields.Field("IsActorTable", IsActorTable);
    fields.Field("Blocked", Blocked);
}

void ConsumersChecker::Construct(platform::signals::SignalBus& signalBus, StateController& stateController,
                                 InteractableManager& interactableManager) {
    _signalBus = &signalBus;
    _stateController = &stateController;
    _interactableManager = &interactableManager;
    // The signal's content is ignored: a state change on any object can create or remove demand,
    // so each one calls for a full check.
    _subscriptions.Add<StateChangedGlobalSignal>(signalBus, [this](const StateChangedGlobalSignal&) { OnStateChanged(); });
    _subscriptions.Add<TaskCreatedSignal>(signalBus, [this](const TaskCreatedSignal& s) { OnTaskCreated(s); });
    _subscriptions.Add<TaskRemovedSignal>(signalBus, [this](const TaskRemovedSignal& s) { OnTaskRemoved(s); });
}

void ConsumersChecker::Start() { OnStateChanged(); }

void ConsumersChecker::OnDestroy() { _subscriptions.Clear(); }

void ConsumersChecker::ReportInvalid(const std::string& what) {
    // Checks run on every state change in the level, so without this latch one bad object would
    // fill the log. The latch is shared by all reasons: only the first is logged.
    if (_reportedInvalid) return;
    _reportedInvalid = true;
    core::LogSystem::Error("[ConsumersChecker] " + what + ": " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

bool ConsumersChecker::IsValid() {
    if (_stateController == nullptr) return false;
    // With 3 states, 0 to 2 pass and 3 fails; with no states even 0 fails. An actor table is
    // exempt because it is never moved to the off state.
    if (!IsActorTable && (_offState < 0 || _offState >= _stateController->GetStatesCount())) {
        ReportInvalid("Off state " + std::to_string(_offState) + " is outside the state list");
        return false;
    }
    return true;
}

BaseState* ConsumersChecker::ActiveState() const { return dynamic_cast<BaseState*>(_stateController->CurrentState()); }

void ConsumersChecker::FireOutlineUpdated(BaseState* state) {
    _signalBus->TryFire(fx::OutlineUpdatedSignal{state});
}

std::vector<StateController*> ConsumersChecker::FindConsumers() const {
    ResourceStacks provided;
    // The designer's list, when filled, replaces the controller's full set of provided resources.
    // Null entries are skipped, so a list of nothing but nulls provides nothing and finds no
    // consumer.
    if (!_statesToCheck.empty()) {
        for (BaseState* state : _statesToCheck) {
            if (state == nullptr) continue;
            ResourceStacks gives = state->GetProvidedResources();
            provided.insert(provided.end(), gives.begin(), gives.end());
        }
    } else {
        provided = _stateController->GetAllProvidedResources();
    }
    const auto isProvided = [&provided](EResourceType type) {
        return std::any_of(provided.begin(), provided.end(), [type](const ResourceStack& s) { return s.ResourceType == type; });
    };
    std::vector<StateController*> consumers;
    // A copy: a consumer's queries must not see the list change under them.
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller == nullptr || !controller->IsInteractable()) continue;
        if (controller->GetSubLevelType() != _stateController->GetSubLevelType()) continue;
        const ResourceStacks cost = controller->GetCostResources();
        // One shared type is enough and amounts do not count: a producer of wood matches a cost of
        // 2 wood and 5 stone.
        if (std::any_of(cost.begin(), cost.end(), [&](const ResourceStack& s) { return isProvided(s.ResourceType); })) {
            consumers.push_back(controller);
        }
    }
    return consumers;
}

void ConsumersChecker::OnStateChanged() {
    if (!IsValid()) return;
    IState* current = _stateController->CurrentState();
    if (current == nullptr) {
        // Past the last state the object is on its way out; no states at all is bad data.
        if (_stateController->GetStatesCount() == 0) ReportInvalid("The interactable has no states");
        return;
    }
    BaseState* state = dynamic_cast<BaseState*>(current);
    if (state == nullptr) {
        ReportInvalid("The current state is not a base state");
        return;
    }
    if (dynamic_cast<ProductionBuilding::States::ProductionState*>(state) != nullptr || dynamic_cast<EffectForeachTapState*>(state) != nullptr) return;
    if (dynamic_cast<CustomReturnState*>(state) != nullptr && !IsActorTable) return;
    // Returning before the search leaves _consumerExists as it was before the block, which
    // SetRivalsBlocked relies on when it frees this object.
    if (Blocked) return;

    const bool hasConsumer = !FindConsumers().empty();
    if (hasConsumer && !state->Interactable) {
        // Only an object parked in the off state is sent back to state 0. With off state 2, an
        // object in state 1 stays there and just has its flag raised.
        if (_stateController->GetCurrentStateIndex() == _offState && !IsActorTable) _stateController->SetState(0);
        state->Interactable = true;
        FireOutlineUpdated(state);
    } else if (!hasConsumer && state->Interactable) {
        _stateController->CancelTask();
        if (!IsActorTable) _stateController->SetState(_offState);
        // SetState may have replaced the current state, so it is fetched again: the flag has to be
        // cleared on the state the object is in now. The result can be null, which the lines below
        // allow for.
        state = ActiveState();
        if (state != nullptr) {
            state->Interactable = false;
            FireOutlineUpdated(state);
        }
    }
    _consumerExists = state != nullptr && state->Interactable;
    // Sent at the end of every completed check, even when nothing flipped, and carries the
    // controller; FireOutlineUpdated carries the state and is called only on a flip.
    _signalBus->TryFire(fx::OutlineUpdatedSignal{_stateController});
}

bool ConsumersChecker::IsOwnForwardTask(const Task* task) const {
    return task != nullptr && task->IsTarget(*_stateController) &&
           dynamic_cast<ForwardStateController*>(_stateController) != nullptr;
}

void ConsumersChecker::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (!IsOwnForwardTask(signal.Task.get())) return;
    if (dynamic_cast<CustomReturnState*>(_stateController->CurrentState()) == nullptr) return;
    auto* checker = _stateController->gameObject().GetComponent<ConsumersChecker>();
    if (checker == nullptr || !checker->IsActorTable) return;
    SetRivalsBlocked(true);
}

void ConsumersChecker::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnForwardTask(signal.Task.get())) return;
    auto* checker = _stateController->gameObject().GetComponent<ConsumersChecker>();
    const bool customReturn = dynamic_cast<CustomReturnState*>(_stateController->CurrentState()) != nullptr;
    // Either sign is enough here, while blocking needs both. If the controller has left its
    // custom-return state by the time the task is removed, asking for both would leave the rivals
    // blocked.
    if (!customReturn && (checker == nullptr || !checker->IsActorTable)) return;
    SetRivalsBlocked(false);
}

void ConsumersChecker::SetRivalsBlocked(bool blocked) {
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller == nullptr) continue;
        auto* state = dynamic_cast<CustomReturnState*>(controller->CurrentState());
        if (state == nullptr) continue;
        auto* checker = controller->gameObject().GetComponent<ConsumersChecker>();
        if (checker == nullptr || checker == this) continue;
        checker->Blocked = blocked;
        // Freeing brings back the result of the rival's last completed check instead of searching
        // again: a rival that had a consumer before the block goes from false back to true.
        state->Interactable = blocked ? false : checker->_consumerExists;
    }
}

}  // namespace level
