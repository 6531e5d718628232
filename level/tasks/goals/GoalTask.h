#pragma once
// Reached when a task has been done at each of its targets. A finished task
// or a bonus hit (hammer, fireworks) on a target drops it, reveals the goal
// and reports progress; a target that ends with its work (its task then ends
// Done as it goes) is dropped by identity.

#include "level/tasks/goals/GoalBase.h"
#include "platform/di/Inject.h"

namespace meta {
struct BonusAppliedSignal;
}

namespace level {

struct TaskStatusChangedSignal;

class GoalTask : public GoalBase {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    GoalTask(GoalTargets targets, std::string icon, EGoalMultiplier multiplier, bool hidden,
             platform::signals::SignalBus& signalBus);

    void Dispose() override;
    int GetTotalCount() override { return static_cast<int>(_goalTargets.size()); }
    int GetCurrentCount() override { return static_cast<int>(_aliveGoalTargets.size()); }
    bool IsComplete() override { return _aliveGoalTargets.empty(); }
    bool IsCompleteTarget(IGoalTarget* target) override;
    bool HasTarget(IGoalTarget* target) override;

private:
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnBonusApplied(const meta::BonusAppliedSignal& signal);
    void Dropped(platform::engine::SceneObject* gameObject);
    void Revealed();

    bool _subscribed = true;
};

}  // namespace level
