#pragma once
// The controller of a runner: a worker that sets off towards a target point
// or a target interactable, advances it and leaves the map. A stand-in for
// the worker kinds: it holds the wiring that spawning states set; the trip
// itself is the plain worker controller's until the worker kinds are built.

#include "level/workers/worker/WorkerController.h"

namespace level {

class StateController;
class WayPoint;

class RunnerController : public WorkerController {
public:
    using WorkerController::WorkerController;

    StateController* TargetController = nullptr;
    bool WithGoalEventEnd = true;
    bool GoToTargetPoint = false;
    WayPoint* TargetPoint = nullptr;
};

}  // namespace level
