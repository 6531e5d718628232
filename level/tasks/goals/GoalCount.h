#pragma once
// Reached when the level's stock of one resource reaches an amount. Follows
// every ResourceChangedSignal from construction to Dispose, also after it
// completed (spending the resource raises the missing amount again); the
// stock when the goal is made is not read.

#include "level/tasks/goals/GoalBase.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/di/Inject.h"

namespace level {

class GoalCount : public GoalBase {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ResourceManager&>;
    GoalCount(GoalTargets targets, int count, EResourceType resourceType, std::string icon,
              EGoalMultiplier multiplier, bool hidden, platform::signals::SignalBus& signalBus,
              ResourceManager& resourceManager);

    void Dispose() override;
    int GetTotalCount() override { return _count; }
    int GetCurrentCount() override { return _currentCount; }
    bool IsComplete() override { return _currentCount == 0; }
    bool RemoveTarget(platform::engine::SceneObject*) override { return false; }
    // Sets the amount asked for (a count taken from the map once its objects
    // are known) and reports the progress, so a goal already met completes.
    void SetTotalCount(int count);
    EResourceType GetResourceType() const { return _resourceType; }

private:
    int Missing() const;
    void OnResourceChanged();

    ResourceManager& _resourceManager;
    int _count;
    int _currentCount;
    EResourceType _resourceType;
    bool _subscribed = true;
};

}  // namespace level
