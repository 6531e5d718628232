#pragma once
// What the menu scene's display-only goals (GoalCountMenu, GoalEventMenu,
// GoalTaskMenu) share: the definition's values and the targets, no counting
// and no subscriptions. Visible only reveals the goal (no signal);
// RemoveTarget is a programming error in the menu.

#include "level/tasks/goals/IGoal.h"

#include <stdexcept>

namespace level {

class GoalMenuBase : public IGoal {
public:
    bool IsCompleteTarget(IGoalTarget*) override { return false; }
    bool HasTarget(IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject*) override {
        throw std::logic_error("RemoveTarget is not implemented for menu goals");
    }
    std::vector<IGoalTarget*> GetAliveGoalTargets() override { return _aliveGoalTargets; }
    std::vector<IGoalTarget*> GetGoalTargets() override { return _goalTargets; }
    std::string GetGoalIcon() override { return _icon; }
    std::string GetId() override { return _icon; }
    EGoalMultiplier GetGoalMultiplier() override { return _multiplier; }
    bool IsHidden() override { return _hidden; }
    void Visible(bool) override { _hidden = false; }

protected:
    GoalMenuBase(GoalTargets targets, std::string icon, EGoalMultiplier multiplier, bool hidden)
        : _goalTargets(targets), _aliveGoalTargets(std::move(targets)), _icon(std::move(icon)),
          _multiplier(multiplier), _hidden(hidden) {}

    GoalTargets _goalTargets;
    GoalTargets _aliveGoalTargets;
    std::string _icon;
    EGoalMultiplier _multiplier;
    bool _hidden;
};

}  // namespace level
