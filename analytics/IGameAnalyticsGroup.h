#pragma once
// The game-flow analytics events the level states report.

namespace analytics {

class IGameAnalyticsGroup {
public:
    virtual ~IGameAnalyticsGroup() = default;
    // The player's very first level start.
    virtual void FirstInteractionLevelStarted() = 0;
};

// Stand-in until analytics is built: counts the reports.
class LocalGameAnalyticsGroup final : public IGameAnalyticsGroup {
public:
    void FirstInteractionLevelStarted() override { ++firstInteractionLevelStarted; }
    int firstInteractionLevelStarted = 0;
};

}  // namespace analytics
