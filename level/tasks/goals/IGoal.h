#pragma once
// One goal as the goal panel, the level windows, analytics, level scripts and
// the bot see it. GetCurrentCount is what is still missing.

#include "level/tasks/goals/EGoalMultiplier.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/records/EResourceType.h"
#include "platform/di/PlaceholderFactory.h"

#include <string>
#include <vector>

namespace level {

class IGoal {
public:
    virtual ~IGoal() = default;
    virtual int GetTotalCount() = 0;
    virtual int GetCurrentCount() = 0;
    virtual bool IsComplete() = 0;
    virtual bool IsCompleteTarget(IGoalTarget* target) = 0;
    virtual bool HasTarget(IGoalTarget* target) = 0;
    virtual bool RemoveTarget(platform::engine::SceneObject* gameObject) = 0;
    virtual std::vector<IGoalTarget*> GetAliveGoalTargets() = 0;
    virtual std::vector<IGoalTarget*> GetGoalTargets() = 0;
    virtual std::string GetGoalIcon() = 0;
    virtual std::string GetId() = 0;
    virtual EGoalMultiplier GetGoalMultiplier() = 0;
    virtual bool IsHidden() = 0;
    virtual void Visible(bool sendUpdate) = 0;
};

using GoalTargets = std::vector<IGoalTarget*>;

// Event name, icon, count, multiplier, targets, hidden.
class GoalEventFactory
    : public platform::di::PlaceholderFactory<IGoal, std::string, std::string, int, EGoalMultiplier, GoalTargets, bool> {
};
// Targets, count, resource type, icon, multiplier, hidden.
class GoalCountFactory : public platform::di::PlaceholderFactory<IGoal, GoalTargets, int, EResourceType, std::string,
                                                                 EGoalMultiplier, bool> {};
// Targets, icon, multiplier, hidden.
class GoalTaskFactory
    : public platform::di::PlaceholderFactory<IGoal, GoalTargets, std::string, EGoalMultiplier, bool> {};

}  // namespace level
