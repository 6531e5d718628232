#pragma once
// The controller of a citizen with a home of its own. A stand-in for the
// worker kinds: it holds the home target that spawning states set.

#include "level/workers/worker/WorkerController.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class CitizenController : public WorkerController {
public:
    using WorkerController::WorkerController;

    void SetHomeTarget(platform::engine::SceneObject* homeTarget) { _homeTarget = homeTarget; }
    // nullptr once the home target is gone.
    platform::engine::SceneObject* GetHomeTarget() const { return _homeTarget.Get(); }

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _homeTarget;
};

}  // namespace level
