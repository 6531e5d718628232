#pragma once
// The goals' signals. GoalEventSignal and GoalProgressUpdated are shared
// objects (one per fire); the others are values.

#include "app/flow/GameSignals.h"
#include "level/tasks/goals/IGoal.h"

#include <memory>
#include <string>

namespace level {

class IWorker;

struct GoalEventSignal {
    std::string String;
    IGoalTarget* GoalTarget = nullptr;
    bool UnHideHidden = true;
};
using GoalEventSignalPtr = std::shared_ptr<GoalEventSignal>;

// A goal changed its missing count or was revealed with update.
struct GoalProgressUpdated {
    IGoal* Goal = nullptr;
};
using GoalProgressUpdatedPtr = std::shared_ptr<GoalProgressUpdated>;

struct GoalCreatedSignal {
    IGoal* Goal = nullptr;
};
struct GoalCompleteSignal {
    IGoal* Goal = nullptr;
};
struct AllGoalsCompletedSignal {};
// The game manager's installer declares it project-wide.
using HighlightGoalsSignal = app::HighlightGoalsSignal;

struct WorkerMovingToHomeSignal {
    IWorker* Worker = nullptr;
};
struct WorkerMovedToHomeSignal {
    IWorker* Worker = nullptr;
};

}  // namespace level
