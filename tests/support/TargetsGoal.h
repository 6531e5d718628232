#pragma once
// A goal over the given targets that answers only its targets: for code
// that walks the level's goals to their map objects.

#include "level/tasks/goals/IGoal.h"

#include <string>
#include <utility>
#include <vector>

namespace test_support {

class TargetsGoal final : public level::IGoal {
public:
    explicit TargetsGoal(std::vector<level::IGoalTarget*> targets) : _targets(std::move(targets)) {}
    int GetTotalCount() override { return 1; }
    int GetCurrentCount() override { return 0; }
    bool IsComplete() override { return false; }
    bool IsCompleteTarget(level::IGoalTarget*) override { return false; }
    bool HasTarget(level::IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject*) override { return false; }
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return _targets; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return _targets; }
    std::string GetGoalIcon() override { return {}; }
    std::string GetId() override { return {}; }
    level::EGoalMultiplier GetGoalMultiplier() override { return {}; }
    bool IsHidden() override { return false; }
    void Visible(bool) override {}

private:
    std::vector<level::IGoalTarget*> _targets;
};

}  // namespace test_support
