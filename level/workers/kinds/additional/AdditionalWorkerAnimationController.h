#pragma once
// The additional worker's animation controller: the worker core's, except
// that a standing worker faces the front every frame and never greets.

#include "level/workers/view/WorkerAnimationController.h"

namespace level {

class AdditionalWorkerAnimationController : public WorkerAnimationController {
public:
    using WorkerAnimationController::WorkerAnimationController;

    void Tick() override;
};

}  // namespace level
