#pragma once
// What the three live goal kinds share: the definition's values, the targets
// and the drop rule (the first open target that may be dropped now and whose
// scene object is the given one leaves the open list with all its entries).

#include "level/tasks/goals/IGoal.h"
#include "platform/di/IDisposable.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class GoalBase : public IGoal, public platform::di::IDisposable {
public:
    bool IsCompleteTarget(IGoalTarget*) override { return false; }
    bool HasTarget(IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject* gameObject) override;
    std::vector<IGoalTarget*> GetAliveGoalTargets() override { return _aliveGoalTargets; }
    std::vector<IGoalTarget*> GetGoalTargets() override { return _goalTargets; }
    std::string GetGoalIcon() override { return _icon; }
    std::string GetId() override { return _icon; }
    EGoalMultiplier GetGoalMultiplier() override { return _multiplier; }
    bool IsHidden() override { return _hidden; }
    void Visible(bool sendUpdate) override;

protected:
    GoalBase(platform::signals::SignalBus& signalBus, GoalTargets targets, std::string icon,
             EGoalMultiplier multiplier, bool hidden);
    bool DropTarget(platform::engine::SceneObject* gameObject);
    void FireProgress();

    platform::signals::SignalBus& _signalBus;
    GoalTargets _goalTargets;
    GoalTargets _aliveGoalTargets;
    std::string _icon;
    EGoalMultiplier _multiplier;
    bool _hidden;
};

}  // namespace level
