#pragma once
// The game-flow analytics events the level states report.

#include <vector>

namespace analytics {

class IGameAnalyticsGroup {
public:
    virtual ~IGameAnalyticsGroup() = default;
    // The player's very first level start.
    virtual void FirstInteractionLevelStarted() = 0;
    // The player cancelled a task (a second tap or the cancel bonus).
    virtual void TaskCancelled(int levelNumber) = 0;
};

// Stand-in until analytics is built: counts the reports.
class LocalGameAnalyticsGroup final : public IGameAnalyticsGroup {
public:
    void FirstInteractionLevelStarted() override { ++firstInteractionLevelStarted; }
    void TaskCancelled(int levelNumber) override { taskCancelledLevels.push_back(levelNumber); }
    int firstInteractionLevelStarted = 0;
    std::vector<int> taskCancelledLevels;
};

}  // namespace analytics
