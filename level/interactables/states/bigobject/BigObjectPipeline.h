#pragma once
// The worker steps of an object that several workers work on together, each
// from its own stand position: show the worker, walk to its stand (the
// primary worker first fetches the cost from its home when loads go home
// and the object needs some), wait until every worker of the task is
// ready, work together (the primary drives the interaction, the others work
// along), then walk on to an after-work position when the state has any.
//
// A stand or after-work index that the level data gives no position for is
// logged with the state's scene path and that walk is left out: the worker
// still joins the work from where it stands, so the others never wait for
// it in vain.

#include "level/tasks/settings/ObjectSettings.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/ai/working/AISecondaryInteractTask.h"
#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace fx {
class FXFloatingResourcesManager;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class AIController;
class IAIFacade;
class Task;
class TaskManager;

class BigObjectPipeline {
public:
    // What the steps are made with; a missing factory makes the step directly.
    struct Makers {
        AIFunctionTask::Factory* function = nullptr;
        AIInteractTask::Factory* interact = nullptr;
        AIMoveToPositionTask::Factory* moveToPosition = nullptr;
        AIMoveToObjectTask::Factory* moveToObject = nullptr;
        AIFakeInteractTask::Factory* fakeInteract = nullptr;
        AISecondaryInteractTask::Factory* secondaryInteract = nullptr;
        AIWaitForOtherWorkers::Factory* waitForOthers = nullptr;
        TaskManager* taskManager = nullptr;
        fx::FXFloatingResourcesManager* floating = nullptr;
        platform::signals::SignalBus* bus = nullptr;
    };

    // One worker's part.
    struct Plan {
        int index = 0;
        bool inclusive = false;
        bool returnHome = false;
        std::vector<platform::engine::Vector3> stands;
        std::vector<platform::engine::Vector3> afterStands;
        // The state, named in the log.
        const platform::engine::SceneObject* owner = nullptr;
    };

    // Throws std::bad_cast for a primary worker that must fetch and is no WorkerFacade.
    static void Provision(const Makers& makers, const Plan& plan, AIController& aiController, Task& task,
                          IAIFacade& aiFacade, bool isPrimaryMode);

    // The world positions of a record: its waypoints when it has any, else
    // its offsets from `origin`. A waypoint entry left empty is logged and
    // stands for `origin`.
    static std::vector<platform::engine::Vector3> Positions(const InteractPositionSettings& settings,
                                                            const platform::engine::Vector3& origin,
                                                            const platform::engine::SceneObject& owner);

    // The position of `index`, or (logged) `fallback` when the list has none.
    static platform::engine::Vector3 At(const std::vector<platform::engine::Vector3>& positions, int index,
                                        const platform::engine::Vector3& fallback, const char* what,
                                        const platform::engine::SceneObject& owner);
};

}  // namespace level
