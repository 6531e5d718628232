/*
 * Starts the runner on the first path change, in Gameplay or Victory, at which its destination can
 * be reached. CheckPathStatus picks the destination and finds the worker's waypoint, and Reachable
 * judges the way between them. The handler's state moves from Blocked to Free at the start, after
 * which further signals are ignored.
 */
#include "level/workers/kinds/runner/RunnerPlayingHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "save/enums/GameState.h"

namespace level {

RunnerPlayingHandler::RunnerPlayingHandler(WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                                           RunnerController* runnerController, BuildingManager*,
                                           IPathGraph& pathGraph, app::IGameStateSource& gameManager)
    : _pathGraph(pathGraph),
      _workerFacade(workerFacade),
      _signalBus(signalBus),
      _gameManager(gameManager),
      _runnerController(runnerController) {
    _signalBus.Subscribe<PathChangedSignal>(this, &RunnerPlayingHandler::OnPathChanged);
}

void RunnerPlayingHandler::Dispose() {
    // Ends the subscription, which holds a plain pointer to this handler.
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &RunnerPlayingHandler::OnPathChanged);
}

// Needs a non-null own waypoint and valid indices, which the callers check first. A live object
// attached to the worker's waypoint counts as shut, whatever the graph says; otherwise a path with
// status Ok is required.
bool RunnerPlayingHandler::Reachable(int destination, WayPoint* own, int ownIndex) {
    for (const auto& attached : own->ConnectedGameObjects) {
        if (attached.Get() != nullptr) return false;
    }
    PathPtr path = _pathGraph.SearchPath(destination, ownIndex, false);
    return path && path->PathStatus == Path::EPathStatus::Ok;
}

bool RunnerPlayingHandler::CheckPathStatus() {
    if (_runnerController == nullptr) return false;
    WayPoint* own = _workerFacade.GetMovementController().GetLatestWayPoint();
    if (own == nullptr) own = _pathGraph.GetWayPoint(_workerFacade.transform().position());
    const int ownIndex = own != nullptr ? _pathGraph.GetWayPointIndex(own) : -1;
    if (_runnerController->GoToTargetPoint && _runnerController->TargetPoint != nullptr) {
        const int point = _pathGraph.GetWayPointIndex(&_runnerController->TargetPoint->gameObject());
        // A point without a waypoint does not fail the test at once; the interactable below is
        // tried in its place.
        if (own != nullptr && point >= 0 && ownIndex >= 0) return Reachable(point, own, ownIndex);
    }
    StateController* target = _runnerController->TargetController;
    if (target == nullptr) return false;
    const int destination = _pathGraph.GetWayPointIndex(&target->gameObject());
    // A valid ownIndex also proves that own is not null, as it stays -1 without a waypoint.
    if (destination < 0 || ownIndex < 0) return false;
    return Reachable(destination, own, ownIndex);
}

void RunnerPlayingHandler::OnPathChanged(const PathChangedSignal&) {
    const save::GameState state = _gameManager.GetCurrentState();
    if (state != save::GameState::Gameplay && state != save::GameState::Victory) return;
    // The state is tested first, so a runner already on its way costs no path search. A failed
    // test leaves it Blocked, and the next change tries again.
    if (_state != EState::Blocked || !CheckPathStatus()) return;
    // Changed before the call, so a path change signalled during GoHomeTask cannot queue the trip
    // twice. The controller is not null here, because CheckPathStatus returns false without one.
    _state = EState::Free;
    _runnerController->GoHomeTask(0.0f);
}

}  // namespace level
