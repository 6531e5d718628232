#pragma once
// The controller of a flooded worker: a citizen stranded on a floor of the
// map that leaves by itself for a rescue target (an interactable that takes
// it aboard when its current state is a boat). FloodedPlayingHandler calls
// GoHomeTask once the way out is open; the first call plans the way down
// the floors (FloodedRoute) and queues it leg by leg: wait until one of the
// floor's wait points is reachable, walk to its "Resolve", then go on to the
// next floor, or back to "Wait" to wait there when the way on is shut. At the
// end it boards the target, fires its goal event and leaves the level.
// Without a target or without a usable pair of points it logs, walks to the
// plain workers' home on Main (when there is one), fires its goal event and
// leaves. A cancel does not let it plan again.
//
// Protocol: the spawning state sets TargetController right after making it.

#include "level/interactables/controller/StateController.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/ai/waiting/AIWaitTargetStateTask.h"
#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/kinds/flooded/FloodedRoute.h"

#include <cstddef>
#include <memory>

namespace level {

class FloodedController : public CitizenController {
public:
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>, platform::di::Id<"GoHomeTimeout", float>,
                                        BuildingManager*, AIWaitAviabilityPathTask::Factory*,
                                        AIWaitAviabilityOneOfSeveralPathsTask::Factory*, IPathGraph&, WorkerManager*,
                                        platform::di::Id<"NameSkin", std::string>, SubLevelManager*,
                                        AIWaitTargetStateTask::Factory*>;
    FloodedController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                      AIController& aiController, WorkerTaskFactories factories, ResourceManager* resourceManager,
                      save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                      WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                      BuildingManager* buildingManager, AIWaitAviabilityPathTask::Factory* aiWaitAviabilityPathTaskFactory,
                      AIWaitAviabilityOneOfSeveralPathsTask::Factory* aiWaitAviabilityOneOfSeveralPathsTaskFactory,
                      IPathGraph& pathGraph, WorkerManager* workerManager, std::string nameSkin,
                      SubLevelManager* subLevelManager, AIWaitTargetStateTask::Factory* aiWaitTargetStateTaskFactory);

    // Plans and queues the way out; only the first call does anything. The delay is not used.
    void GoHomeTask(float delay) override;

    bool IsGoHome() const { return _isGoHome; }

    // The rescue target; empty once it is gone.
    platform::engine::ObjectRef<StateController> TargetController;

private:
    using RoutePtr = std::shared_ptr<const FloodedRoute>;
    void QueueLeg(RoutePtr route, std::size_t leg);
    void QueueWaitAgain(const FloodedRoute::Point& wait);
    void QueueBoarding();
    void QueueFallback();

    SubLevelManager* _subLevelManager;
    AIWaitTargetStateTask::Factory* _aiWaitTargetStateTaskFactory;
    bool _isGoHome = false;
};

}  // namespace level
