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
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<TaskStatusChangedSignal>(this, &GoalTask::OnTaskStatusChanged);
    _signalBus.TryUnsubscribe<meta::BonusAppliedSignal>(this, &GoalTask::OnBonusApplied);
}

bool GoalTask::IsCompleteTarget(IGoalTarget* target) {
    return HasTarget(target) && std::find(_aliveGoalTargets.begin(), _aliveGoalTargets.end(), target) ==
                                    _aliveGoalTargets.end();
}

bool GoalTask::HasTarget(IGoalTarget* target) {
    return std::find(_goalTargets.begin(), _goalTargets.end(), target) != _goalTargets.end();
}

void GoalTask::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus != ETaskStatus::Done || !signal.Task) return;
    Dropped(signal.Task->GetTarget().GetGameObject());
}

void GoalTask::OnBonusApplied(const meta::BonusAppliedSignal& signal) {
    if (signal.Type != core::BonusType::FireworksStrikeBonus && signal.Type != core::BonusType::MultifunctionalHammer)
        return;
    Dropped(signal.Target);
}

void GoalTask::Dropped(platform::engine::SceneObject* gameObject) {
    if (!DropTarget(gameObject)) return;
    _hidden = false;
    FireProgress();
}

}  // namespace level
