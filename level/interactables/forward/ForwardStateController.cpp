/*
 * Moves an interactable along its list of states as work on it finishes. OnInteractionFinished
 * lets the base controller handle the work, then decides whether to call NextState or leave the
 * step to the state itself. NextState also lowers the drawing layer on arrival at the last state,
 * and ToEndState repeats it to run through the rest. The remaining methods answer questions about
 * goals, bonuses and paths from the current, next or last state.
 */
#include "level/interactables/forward/ForwardStateController.h"

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/base/BaseStateToNextState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/tap/TapableSwitchState.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level {

void ForwardStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("LastStateOnDownLayer", LastStateOnDownLayer);
}

void ForwardStateController::NextState() {
    StateController::NextState();
    // The base has already stepped, so this test looks at the new state. Layer 3 becomes 2, while
    // layer 0 stays, which keeps the value from going negative. Realign follows so that it works
    // with the new layer.
    if (IsLastState() && LastStateOnDownLayer && static_cast<int>(Layer) > 0) {
        Layer = static_cast<EVirtualLayer>(static_cast<int>(Layer) - 1);
        Realign();
    }
}

void ForwardStateController::ToEndState() {
    // The step count is bounded: a removed controller stops answering interactable.
    const std::size_t limit = States.size() + 1;
    // NextState is virtual, so these steps also apply the layer drop. With 4 states the loop makes
    // at most 5 steps.
    for (std::size_t i = 0; i < limit && !IsLastState(); ++i) NextState();
    if (IsInteractable() && !IsBeingDestroyed()) NextState();
}

void ForwardStateController::OnInteractionFinished(int multiplier) {
    // The state is read before the base call, which may change it: the decision depends on the
    // kind of state the work was done in.
    IState* before = CurrentState();
    bool stepsItself = dynamic_cast<TapableSwitchState*>(before) != nullptr ||
                       dynamic_cast<BaseStateToNextState*>(before) != nullptr ||
                       dynamic_cast<RepeatState*>(before) != nullptr;
    if (auto* effect = dynamic_cast<EffectForeachTapState*>(before)) {
        stepsItself = stepsItself || effect->IgnoreForwardStateController;
    }
    StateController::OnInteractionFinished(multiplier);
    // This test reads the state as it is after the base call. Among 4 states, a custom-return
    // state at index 1 holds back the step, while one at index 3 lets it happen.
    if (dynamic_cast<CustomReturnState*>(CurrentState()) != nullptr &&
        _currentState != static_cast<int>(States.size()) - 1) {
        stepsItself = true;
    }
    if (!stepsItself) NextState();
    // Both bonus updates go out on each finished interaction, stepped or not, and come last so
    // that listeners see the state after the step.
    _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::FireworksStrikeBonus});
}

bool ForwardStateController::IsCountGoals() {
    auto* target = StateAs<IInteractableTarget>();
    // An interactable target gets past this line and counts only if its scene object is missing or
    // inactive.
    if (target == nullptr || !target->IsInteractable()) return true;
    platform::engine::SceneObject* object = CurrentState()->GetGameObject();
    return object == nullptr || !object->activeSelf();
}

bool ForwardStateController::IsAvailableBonus() { return StateController::IsAvailableBonus() && IsInteractable(); }

bool ForwardStateController::IsPathWillUnblocked() {
    const int count = static_cast<int>(States.size());
    // With 3 states, index 2 answers true here, and index 1 goes on to examine States[2]. An empty
    // list with index -1 also answers true, since -1 equals 0 - 1.
    if (_currentState == count - 1) return true;
    if (_currentState + 1 >= count || _currentState + 1 < 0) return false;
    auto* next = dynamic_cast<BaseState*>(States[_currentState + 1]);
    // A next state that is not a BaseState has no path settings to read and gives false.
    return next != nullptr && !next->PathSettings.Attached;
}

bool ForwardStateController::IsPathWillBeUnlockedDuringGameplay() {
    if (States.empty()) return true;
    auto* last = dynamic_cast<BaseState*>(States.back());
    // The answer is false only if the last state is a BaseState that stays attached to the path
    // and cannot be interacted with, since nothing could then take it off the path.
    return !(last != nullptr && last->PathSettings.Attached && !last->Interactable);
}

}  // namespace level
