#pragma once
// The controller of a flooded citizen, which waits for an interactable and
// walks to it. A stand-in for the worker kinds: it holds the target that
// spawning states set.

#include "level/workers/worker/WorkerController.h"

namespace level {

class StateController;

class FloodedController : public WorkerController {
public:
    using WorkerController::WorkerController;

    StateController* TargetController = nullptr;
};

}  // namespace level
