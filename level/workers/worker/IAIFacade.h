#pragma once
// What an AI step may ask of the worker it drives (the worker's WorkerFacade
// answers). The controllers live as long as the worker.

#include "level/workers/worker/IAIAnimationController.h"
#include "level/workers/worker/IAIMovementController.h"
#include "level/workers/worker/IAIViewController.h"

#include <memory>

namespace level {

class TimedWorkSpeedRelay;

class IAIFacade {
public:
    virtual ~IAIFacade() = default;
    // The worker's kept speed subscription for its timed steps; null where
    // the worker keeps none (the step subscribes itself).
    virtual std::shared_ptr<TimedWorkSpeedRelay> GetTimedWorkSpeedRelay() { return nullptr; }
    virtual IAIMovementController& GetMovementController() = 0;
    virtual IAIViewController& GetViewController() = 0;
    virtual IAIAnimationController& GetAnimationController() = 0;
};

}  // namespace level
