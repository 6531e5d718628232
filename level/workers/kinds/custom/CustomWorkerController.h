#pragma once
// The plain custom worker's controller: the dinosaur's, with its short way
// home (a wait, a walk to its stand at the home building, the building takes
// it in); a custom worker without a home stays where it is (logged).

#include "level/workers/kinds/dinosaur/DinosaurController.h"

namespace level {

class CustomWorkerController : public DinosaurController {
public:
    using DinosaurController::DinosaurController;
};

}  // namespace level
