#pragma once
// The controller of a runner: a one-way worker that a spawning state sends
// to an interactable (or a waypoint). Its way "home" is the run there: it
// advances the destination (next state, or its custom state), fires its goal
// event and removes itself. It ignores the end-of-level exit sequence.
//
// Protocol: the spawning state sets the destination fields right after
// making the runner; RunnerPlayingHandler calls GoHomeTask once the way is
// open.

#include "level/workers/worker/WorkerController.h"

namespace level {

class StateController;
class WayPoint;

class RunnerController : public WorkerController {
public:
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>, platform::di::Id<"GoHomeTimeout", float>,
                                        platform::di::Id<"IsCustomState", bool>, platform::di::Id<"CustomState", int>>;
    RunnerController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                     AIController& aiController, WorkerTaskFactories factories, ResourceManager* resourceManager,
                     save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                     WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                     bool isCustomState, int customState);

    // The run; the delay is not used. Throws std::invalid_argument
    // "Need point or target for <name>" without a destination.
    void GoHomeTask(float delay) override;
    void StartExitSequence(platform::engine::SceneObject*, float) override {}

    StateController* TargetController = nullptr;
    bool WithGoalEventEnd = true;
    bool GoToTargetPoint = false;
    WayPoint* TargetPoint = nullptr;

private:
    bool _isCustomState;
    int _customState;
};

}  // namespace level
