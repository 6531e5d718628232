#pragma once
// The dinosaur's controller: the plain worker's, with a short way home (a
// wait, a walk to its stand at the home building, the building takes it in).
// While it walks home it is Free, so its next task replaces the rest.

#include "level/workers/worker/WorkerController.h"

namespace level {

class DinosaurController : public WorkerController {
public:
    using WorkerController::WorkerController;

    // A dinosaur without a home stays where it is (logged).
    void GoHomeTask(float delay) override;
};

}  // namespace level
