/*
 * Keeps the values of one event goal definition for display. Both counts start from the same
 * number and no method changes them, so the goal stays untouched on show.
 */
#pragma once
// An event goal as the menu shows it: the same data, nothing counted.

#include "level/tasks/goals/GoalMenuBase.h"

namespace level {

class GoalEventMenu : public GoalMenuBase {
public:
    GoalEventMenu(std::string goalEvent, std::string icon, int eventCount, EGoalMultiplier multiplier,
                  GoalTargets targets, bool hidden)
        : GoalMenuBase(std::move(targets), std::move(icon), multiplier, hidden),
          _currentEventCount(eventCount),
          _eventCount(eventCount),
          _goalEvent(std::move(goalEvent)) {}

    int GetTotalCount() override { return _eventCount; }
    int GetCurrentCount() override { return _currentEventCount; }
    // Only a goal defined with a count of 0 reads as complete.
    bool IsComplete() override { return _currentEventCount == 0; }
    // Replaces the base's id, which is the icon name, with the event.
    std::string GetId() override { return _goalEvent; }

private:
    int _currentEventCount;
    int _eventCount;
    std::string _goalEvent;
};

}  // namespace level
