#pragma once
// A task goal as the menu shows it: the same data, every target stays open.

#include "level/tasks/goals/GoalMenuBase.h"

namespace level {

class GoalTaskMenu : public GoalMenuBase {
public:
    GoalTaskMenu(GoalTargets targets, std::string icon, EGoalMultiplier multiplier, bool hidden)
        : GoalMenuBase(std::move(targets), std::move(icon), multiplier, hidden) {}

    int GetTotalCount() override { return static_cast<int>(_goalTargets.size()); }
    int GetCurrentCount() override { return static_cast<int>(_aliveGoalTargets.size()); }
    bool IsComplete() override { return _aliveGoalTargets.empty(); }
};

}  // namespace level
