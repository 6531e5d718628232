#pragma once
// The worker signals. Busy, free and speed-updated are declared on the level
// bus by WorkerManagerInstaller; the moving-home pair by the goal manager's
// installer; the skin signal on the worker's own bus by WorkerInstaller.

// The moving-home pair is the goals' (GoalSignals.h); one definition serves both.
#include "level/tasks/goals/GoalSignals.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"

namespace level {

class IWorker;
class IAIFacade;

struct WorkerBusySignal {
    IWorker* Worker = nullptr;
};

struct WorkerFreeSignal {
    IWorker* Worker = nullptr;
};

// MultiplierType names the kind of multiplier that changed, so that work
// already running can pick up a new work speed.
struct WorkerSpeedUpdatedSignal {
    IAIFacade* Facade = nullptr;
    WorkerSpeedMultiplierType MultiplierType = WorkerSpeedMultiplierType::Movement;
};

struct WorkerSkinChangedSignal {};

}  // namespace level
