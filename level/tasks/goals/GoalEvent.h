#pragma once
// Reached when a named level event has happened a number of times. Counts
// GoalEventSignal of exactly its name; bonuses that hit a target (hammer,
// fireworks) drop it from the open targets without counting.

#include "level/tasks/goals/GoalBase.h"
#include "level/tasks/goals/GoalSignals.h"
#include "platform/di/Inject.h"

namespace meta {
struct BonusAppliedSignal;
}

namespace level {

class GoalEvent : public GoalBase {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    GoalEvent(std::string goalEvent, std::string icon, int eventCount, EGoalMultiplier multiplier,
              GoalTargets targets, bool hidden, platform::signals::SignalBus& signalBus);

    void Dispose() override;
    int GetTotalCount() override { return _eventCount; }
    int GetCurrentCount() override { return _currentEventCount; }
    bool IsComplete() override { return _currentEventCount == 0; }
    std::string GetId() override { return _goalEvent; }

private:
    void OnGoalEvent(const GoalEventSignalPtr& signal);
    void OnBonusApplied(const meta::BonusAppliedSignal& signal);

    int _eventCount;
    std::string _goalEvent;
    int _currentEventCount;
    bool _subscribed = true;
};

}  // namespace level
