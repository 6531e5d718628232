/*
 * Turns one GoHomeTask call into a chain of queued tasks that takes the worker along a
 * FloodedRoute to its rescue target. QueueLeg queues one leg plus a closing function; when that
 * function runs, it looks at the path graph again and queues the next leg or the boarding. So the
 * points are fixed by the first call, while whether a way is open is decided leg by leg. The
 * closures share the route through a shared_ptr and read its ObjectRefs afresh when they run,
 * since a point or the target can be gone by then.
 */
#include "level/workers/kinds/flooded/FloodedController.h"

#include "core/collections/SequencesValueHelper.h"
#include "core/logging/LogSystem.h"
#include "level/interactables/states/flow/ShipBoatState.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/Path.h"
#include "level/workers/worker/WorkerFacade.h"

namespace level {

using platform::engine::ObjectRef;
using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {
constexpr float kMoveType = 1.0f;
// Waiting flooded workers stand this far from "Wait", around it.
constexpr float kWaitRadius = 0.5f;
// The rescue target's state in which a worker that found its way shut may board.
constexpr int kBoardingState = 1;

// A missing path counts as shut. Otherwise only the number of blocked points matters here, not the
// path's status.
bool HasNoBlockedPoint(const PathPtr& path) { return path != nullptr && path->CountBlockedPoints() == 0; }
}  // namespace

FloodedController::FloodedController(
    app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager, AIController& aiController,
    WorkerTaskFactories factories, ResourceManager* resourceManager, save::ISaveManager* saveManager,
    platform::signals::SignalBus& signalBus, TaskManager* taskManager, WorkerFacade& workerFacade, WorkerModel& model,
    bool hideOnExit, float goHomeTimeout, BuildingManager* buildingManager,
    AIWaitAviabilityPathTask::Factory* aiWaitAviabilityPathTaskFactory,
    AIWaitAviabilityOneOfSeveralPathsTask::Factory* aiWaitAviabilityOneOfSeveralPathsTaskFactory,
    IPathGraph& pathGraph, WorkerManager* workerManager, std::string nameSkin, SubLevelManager* subLevelManager,
    AIWaitTargetStateTask::Factory* aiWaitTargetStateTaskFactory)
    // No skeletons given: nothing of the flooded worker stops with the pause.
    : CitizenController(gameManager, gamePauseManager, aiController, factories, resourceManager, saveManager,
                        signalBus, taskManager, workerFacade, model, hideOnExit, goHomeTimeout, buildingManager,
                        aiWaitAviabilityPathTaskFactory, aiWaitAviabilityOneOfSeveralPathsTaskFactory, pathGraph,
                        workerManager, std::move(nameSkin), Animations{}),
      _subLevelManager(subLevelManager),
      _aiWaitTargetStateTaskFactory(aiWaitTargetStateTaskFactory) {}

void FloodedController::GoHomeTask(float /*delay*/) {
    if (_isGoHome) return;
    // Set before anything is planned and not reset here, so the fallback uses up the one call as
    // well. FloodedPlayingHandler relies on this guard, because it calls again on later path
    // changes.
    _isGoHome = true;
    const std::vector<SceneObject*> waits = FindTaggedObjects("Wait");
    const std::vector<SceneObject*> resolves = FindTaggedObjects("Resolve");
    if (TargetController.Get() == nullptr) {
        QueueFallback();
        return;
    }
    auto route = std::make_shared<FloodedRoute>(FloodedRoute::Plan(Graph(), _subLevelManager,
                                                                   _workerFacade.transform().position(),
                                                                   _workerFacade.GetSubLevelType(), waits, resolves));
    // The route is empty when no floor from the worker's own down has both tags, even if single
    // points were found.
    if (route->Empty()) {
        QueueFallback();
        return;
    }
    QueueLeg(std::move(route), 0);
}

void FloodedController::QueueFallback() {
    core::LogSystem::Error("[Pelcor] Points \"Wait\" and \"Resolve\" set wrong!!! Check it!!");
    IWorkerProviderBuilding* home =
        Buildings() != nullptr ? Buildings()->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main) : nullptr;
    // With no home to walk to it leaves where it stands.
    if (home != nullptr) PushWalk(&home->GetGameObject(), kMoveType, false);
    PushFunction([this](IAIFacade&) {
        FireGoalEvent();
        Leave();
    });
}

// Precondition: leg is below route->Waits.size(), which GoHomeTask ensures for 0 by testing Empty
// and the closing function ensures for leg + 1. With two floors the calls are QueueLeg(route, 0),
// then QueueLeg(route, 1), whose closing function heads for the target.
void FloodedController::QueueLeg(RoutePtr route, std::size_t leg) {
    Push(WaitOneOfPathsFactory()->Create(route->Waits[leg]));
    // A "Resolve" that is already gone queues no walk; the closing function then measures from
    // where the worker stands.
    if (SceneObject* resolve = route->Resolves[leg].Get()) PushWalk(resolve, kMoveType, true);
    PushFunction([this, route, leg](IAIFacade&) {
        SceneObject* resolve = route->Resolves[leg].Get();
        const Vector3 from = resolve != nullptr ? resolve->transform().position() : _workerFacade.transform().position();
        const FloodedRoute::Point& wait = route->Waits[leg][0];
        // Not the last floor yet. The next leg is queued in both cases; a shut way only puts the
        // return to this floor's "Wait" in front of it.
        if (leg + 1 < route->Waits.size()) {
            SceneObject* next = route->Waits[leg + 1][0].Get();
            const Vector3 to = next != nullptr ? next->transform().position() : from;
            if (!HasNoBlockedPoint(Graph().SearchPath(from, to, false))) QueueWaitAgain(wait);
            QueueLeg(route, leg + 1);
            return;
        }
        StateController* target = TargetController.Get();
        if (target == nullptr) {
            // The target went while the worker was on its way: it leaves from here.
            FireGoalEvent();
            Leave();
            return;
        }
        // The way to the target is tested from "Resolve", where the walk ended. If it is open the
        // worker goes aboard directly, without the state wait below.
        if (HasNoBlockedPoint(Graph().SearchPath(from, target->transform().position(), false))) {
            PushWalk(&target->gameObject(), kMoveType, true);
            QueueBoarding();
            return;
        }
        // Shut way, in queue order: back to "Wait", wait for a path to the target, wait for its
        // boarding state, pause, walk, board. Without the state task's factory that one step is
        // left out and the rest stays the same.
        QueueWaitAgain(wait);
        Push(WaitPathFactory()->Create(&target->gameObject()));
        if (_aiWaitTargetStateTaskFactory != nullptr) {
            Push(_aiWaitTargetStateTaskFactory->Create(target, kBoardingState));
        }
        Push(_factories.Timeout->Create(core::SequencesValueHelper::NextValueDelay()));
        PushWalk(&target->gameObject(), kMoveType, true);
        QueueBoarding();
    });
}

// Back to the floor's "Wait", then a spot half a unit off it (the next of the
// eight directions, so several waiting workers do not stand on one spot).
void FloodedController::QueueWaitAgain(const FloodedRoute::Point& wait) {
    SceneObject* point = wait.Get();
    if (point == nullptr) return;
    PushWalk(point, kMoveType, true);
    // The point is captured by value although it comes in as a reference into the route, because
    // this function can run after the closure that held the route has been released.
    PushFunction([this, wait](IAIFacade&) {
        SceneObject* place = wait.Get();
        if (place == nullptr) return;
        const Vector3 spot = place->transform().position() + core::SequencesValueHelper::NextValueOnRound() * kWaitRadius;
        const Vector3 at = _workerFacade.transform().position();
        // Only x and y move and the worker's own z is kept. With "Wait" at (4, 2) and the
        // direction (1, 0), the worker is set to (4.5, 2) directly, without a walk.
        _workerFacade.transform().SetPosition(Vector3(spot.x, spot.y, at.z));
    });
}

// The target is looked up when the step runs, after the walk. If it is gone, or its current state
// is not a boat, no passenger is handed over, but the goal event still fires and the worker still
// leaves, so the chain ends the same way.
void FloodedController::QueueBoarding() {
    PushFunction([this](IAIFacade&) {
        if (StateController* target = TargetController.Get()) {
            if (auto* boat = dynamic_cast<ShipBoatState*>(target->CurrentState())) boat->Passenger(NameSkin());
        }
        FireGoalEvent();
        Leave();
    });
}

}  // namespace level
