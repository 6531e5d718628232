/*
 * Keeps a staircase closed while goal targets of its sub-level are unfinished. Enter gathers those
 * targets once, and each PathChangedSignal then tests that same list, so goals added later count
 * only after another Enter. When all are done the state becomes interactable, jumps and fires
 * StateChangedSignal on the staircase's bus. The subscriptions end when another sub-level is shown
 * or the object is destroyed.
 */
#include "level/workers/teleports/StaircaseBlockedState.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/signals/SignalBus.h"

namespace level {

void StaircaseBlockedState::Construct(InteractableManager* interactableManager, GoalManager* goalManager) {
    _interactableManager = interactableManager;
    _goalManager = goalManager;
}

void StaircaseBlockedState::Enter() {
    _stateControllers.clear();
    auto* staircase = GetComponentInParent<StateController>(true);
    // Without a parent StateController the targets of the Main sub-level are the ones collected.
    const ESubLevelType subLevel = staircase != nullptr ? staircase->GetSubLevelType() : ESubLevelType::Main;
    if (_goalManager != nullptr) {
        for (IGoal* goal : _goalManager->GetCurrentGoals()) {
            for (IGoalTarget* target : goal->GetAliveGoalTargets()) {
                auto* controller = dynamic_cast<StateController*>(target);
                // Compared by the target's initial sub-level; targets that are not
                // StateControllers are left out and never hold the staircase closed.
                if (controller != nullptr && controller->GetInitSubLevelType() == subLevel) {
                    _stateControllers.emplace_back(controller);
                }
            }
        }
    }
    if (!AllDone()) SetInteractable(false);
    // The flag keeps a repeated Enter from subscribing the same handlers twice.
    if (_signalBus != nullptr && !_subscribed) {
        _signalBus->Subscribe<PathChangedSignal>(this, &StaircaseBlockedState::OnPathChanged);
        _signalBus->Subscribe<SubLevelChangedSignal>(this, &StaircaseBlockedState::OnSubLevelChanged);
        _subscribed = true;
    }
    StaircaseState::Enter();
}

// A target that no longer exists counts as done, and so does an empty list. Of three targets, one
// destroyed and two in their last state give true.
bool StaircaseBlockedState::AllDone() const {
    for (const auto& ref : _stateControllers) {
        StateController* controller = ref.Get();
        if (controller != nullptr && !controller->IsLastState()) return false;
    }
    return true;
}

void StaircaseBlockedState::OnPathChanged(const PathChangedSignal&) {
    if (!AllDone()) return;
    SetInteractable(true);
    Jump();
    if (auto* staircase = GetComponentInParent<StateController>(true)) staircase->GetSignalBus().TryFire(StateChangedSignal{});
}

void StaircaseBlockedState::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    auto* staircase = GetComponentInParent<StateController>(true);
    // Showing the staircase's own sub-level keeps the subscriptions.
    if (staircase != nullptr && signal.SubLevelType != staircase->GetSubLevelType()) Unsubscribe();
}

void StaircaseBlockedState::Unsubscribe() {
    if (!_subscribed || _signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<PathChangedSignal>(this, &StaircaseBlockedState::OnPathChanged);
    _signalBus->TryUnsubscribe<SubLevelChangedSignal>(this, &StaircaseBlockedState::OnSubLevelChanged);
    _subscribed = false;
}

void StaircaseBlockedState::OnDestroy() {
    Unsubscribe();
    StaircaseState::OnDestroy();
}

}  // namespace level
