/*
 * Turns task and bonus signals into dropped targets. Both handlers end in DropTarget, and only
 * when it returns true does Revealed show the goal and report progress, so signals about foreign
 * objects pass without effect. The constructor subscribes and Dispose ends it.
 */
#include "level/tasks/goals/GoalTask.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

GoalTask::GoalTask(GoalTargets targets, std::string icon, EGoalMultiplier multiplier, bool hidden,
                   platform::signals::SignalBus& signalBus)
    : GoalBase(signalBus, std::move(targets), std::move(icon), multiplier, hidden) {
    _signalBus.Subscribe<TaskStatusChangedSignal>(this, &GoalTask::OnTaskStatusChanged);
    _signalBus.Subscribe<meta::BonusAppliedSignal>(this, &GoalTask::OnBonusApplied);
}

void GoalTask::Dispose() {
    // The flag starts as true because the constructor subscribes; a repeated Dispose returns here.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<TaskStatusChangedSignal>(this, &GoalTask::OnTaskStatusChanged);
    _signalBus.TryUnsubscribe<meta::BonusAppliedSignal>(this, &GoalTask::OnBonusApplied);
}

// A target that was never part of the goal gives false, not complete.
bool GoalTask::IsCompleteTarget(IGoalTarget* target) {
    return HasTarget(target) && !Contains(_aliveGoalTargets, target);
}

bool GoalTask::HasTarget(IGoalTarget* target) { return Contains(_goalTargets, target); }

void GoalTask::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus != ETaskStatus::Done || !signal.Task) return;
    // The work is counted at the target itself: one that ends with its work
    // has no scene object to compare any more.
    ITaskTarget* target = signal.Task->FindTarget();
    if (target == nullptr) {
        // Falls back to the task's own reference to its main target, which can still be matched.
        if (DropTarget(signal.Task->GetMainTargetRef())) Revealed();
        return;
    }
    if (DropTarget(WeakTarget<ITaskTarget>(target))) {
        Revealed();
        return;
    }
    // Tried last, by scene object. Each earlier match returns, so one finished task reports
    // progress once at most.
    Dropped(target->GetGameObject());
}

void GoalTask::Revealed() {
    // Cleared before the signal, so listeners already see the goal as visible.
    _hidden = false;
    FireProgress();
}

void GoalTask::OnBonusApplied(const meta::BonusAppliedSignal& signal) {
    if (signal.Type != core::BonusType::FireworksStrikeBonus && signal.Type != core::BonusType::MultifunctionalHammer)
        return;
    Dropped(signal.Target);
}

void GoalTask::Dropped(platform::engine::SceneObject* gameObject) {
    if (DropTarget(gameObject)) Revealed();
}

}  // namespace level
