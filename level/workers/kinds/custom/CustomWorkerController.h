#pragma once
// The plain custom worker's controller: the plain worker's, with the
// dinosaur's short way home (a wait, a walk to its stand at the home
// building, the building takes it in).

#include "level/workers/worker/WorkerController.h"

namespace level {

class CustomWorkerController : public WorkerController {
public:
    using WorkerController::WorkerController;

    // A worker without a home stays where it is (logged).
    void GoHomeTask(float delay) override;
};

}  // namespace level
