#pragma once
// The controller of a citizen: a worker a level spawns to be led home. Once
// its way is open (CitizenPlayingHandler) it walks home (the rescue route
// over the "Resolve", "Wait" and "Finish" tagged places when the level has
// all three and the citizen no home of its own), counts its goal event, may
// board a boat at "Finish", and leaves the level. Its skeletons stop while
// the game is paused; a cancel lets it set off again later; it has no exit
// sequence.

#include "level/workers/ai/waiting/AIWaitAviabilityOneOfSeveralPathsTask.h"
#include "level/workers/ai/waiting/AIWaitAviabilityPathTask.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/worker/WorkerController.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}
namespace app {
struct GamePauseChangedSignal;
}

namespace level {

class CitizenController : public WorkerController {
public:
    using Animations = std::vector<platform::anim::SkeletonAnimation*>;
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>, platform::di::Id<"GoHomeTimeout", float>,
                                        BuildingManager*, AIWaitAviabilityPathTask::Factory*,
                                        AIWaitAviabilityOneOfSeveralPathsTask::Factory*, IPathGraph&, WorkerManager*,
                                        platform::di::Id<"NameSkin", std::string>,
                                        platform::di::Id<"CitizenAnimations", const Animations&>>;
    CitizenController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                      AIController& aiController, WorkerTaskFactories factories, ResourceManager* resourceManager,
                      save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                      WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                      BuildingManager* buildingManager, AIWaitAviabilityPathTask::Factory* aiWaitAviabilityPathTaskFactory,
                      AIWaitAviabilityOneOfSeveralPathsTask::Factory* aiWaitAviabilityOneOfSeveralPathsTaskFactory,
                      IPathGraph& pathGraph, WorkerManager* workerManager, std::string nameSkin,
                      const Animations& animations);
    ~CitizenController() override;

    void Initialize() override;
    // The delay is not used; nothing happens while the walk is set up already.
    void GoHomeTask(float delay) override;
    void CancelTask(bool withCallback) override;
    void StartExitSequence(platform::engine::SceneObject*, float) override {}

    // nullptr once the home target is gone.
    platform::engine::SceneObject* HomeTarget() const { return _homeTarget.Get(); }
    platform::engine::SceneObject* GetHomeTarget() const { return HomeTarget(); }
    void SetHomeTarget(platform::engine::SceneObject* homeTarget) { _homeTarget = homeTarget; }
    bool IsAlreadyGoHome() const { return _isAlreadyGoHome; }

protected:
    // Kinds built on the citizen (the flooded worker) walk, count and leave alike.
    void PushWalk(platform::engine::SceneObject* target, float moveType, bool inclusive);
    void FireGoalEvent();
    void Leave();
    const std::string& NameSkin() const { return _nameSkin; }
    BuildingManager* Buildings() const { return _buildingManager; }
    AIWaitAviabilityPathTask::Factory* WaitPathFactory() const { return _aiWaitAviabilityPathTaskFactory; }
    AIWaitAviabilityOneOfSeveralPathsTask::Factory* WaitOneOfPathsFactory() const {
        return _aiWaitAviabilityOneOfSeveralPathsTaskFactory;
    }
    IPathGraph& Graph() const { return _pathGraph; }

private:
    void OnPauseChanged(const app::GamePauseChangedSignal& signal);
    void PushArrival(platform::engine::SceneObject* finish);

    BuildingManager* _buildingManager;
    AIWaitAviabilityPathTask::Factory* _aiWaitAviabilityPathTaskFactory;
    AIWaitAviabilityOneOfSeveralPathsTask::Factory* _aiWaitAviabilityOneOfSeveralPathsTaskFactory;
    IPathGraph& _pathGraph;
    WorkerManager* _workerManager;
    std::string _nameSkin;
    Animations _animations;
    bool _isAlreadyGoHome = false;
    platform::engine::ObjectRef<platform::engine::SceneObject> _homeTarget;
};

// The first object in the scenes carrying the tag; nullptr without one.
platform::engine::SceneObject* FindTaggedObject(const std::string& tag);

}  // namespace level
