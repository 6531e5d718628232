#pragma once
// A count goal as the menu shows it: the same data, nothing ever counted
// (GetCurrentCount stays 0).

#include "level/tasks/goals/GoalMenuBase.h"

namespace level {

class GoalCountMenu : public GoalMenuBase {
public:
    GoalCountMenu(GoalTargets targets, int count, EResourceType resourceType, std::string icon,
                  EGoalMultiplier multiplier, bool hidden)
        : GoalMenuBase(std::move(targets), std::move(icon), multiplier, hidden),
          _count(count),
          _resourceType(resourceType) {}

    int GetTotalCount() override { return _count; }
    int GetCurrentCount() override { return _currentCount; }
    bool IsComplete() override { return _currentCount >= _count; }
    EResourceType GetResourceType() const { return _resourceType; }

private:
    int _count;
    EResourceType _resourceType;
    int _currentCount = 0;
};

}  // namespace level
