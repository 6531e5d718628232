/*
 * Listens for path changes and, when the game state and the path test allow it, tells the worker's
 * controller to go. It keeps no record of having done so: after a success, each later change that
 * passes runs the test and calls GoHomeTask again, and the controller's own guard turns that into
 * nothing.
 */
#include "level/workers/kinds/flooded/FloodedPlayingHandler.h"

#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerController.h"
#include "save/enums/GameState.h"

namespace level {

FloodedPlayingHandler::FloodedPlayingHandler(WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                                             BuildingManager* buildingManager, IPathGraph& pathGraph,
                                             app::IGameStateSource& gameManager)
    : _workerFacade(workerFacade),
      _signalBus(signalBus),
      _buildingManager(buildingManager),
      _pathGraph(pathGraph),
      _gameManager(gameManager) {
    _signalBus.Subscribe<PathChangedSignal>(this, &FloodedPlayingHandler::OnPathChanged);
}

void FloodedPlayingHandler::Dispose() {
    // The subscription holds a plain pointer to this object, so it has to end before the handler
    // does.
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &FloodedPlayingHandler::OnPathChanged);
}

bool FloodedPlayingHandler::CheckPathStatus() {
    // On the other floors no path is needed to start, since the queued route does its own waiting.
    if (_workerFacade.GetSubLevelType() != ESubLevelType::Main) return true;
    IWorkerProviderBuilding* building =
        _buildingManager != nullptr ? _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main)
                                    : nullptr;
    if (building == nullptr) return false;
    const int a = _pathGraph.GetWayPointIndex(&building->GetGameObject());
    WayPoint* own = _workerFacade.GetMovementController().GetLatestWayPoint();
    // A worker with no latest waypoint is placed by its position instead.
    if (own == nullptr) own = _pathGraph.GetWayPoint(_workerFacade.transform().position());
    const int b = own != nullptr ? _pathGraph.GetWayPointIndex(own) : -1;
    // Both indices must be valid before b is used to look up a waypoint and a path is searched
    // between them.
    if (a < 0 || b < 0) return false;
    for (const auto& attached : _pathGraph.GetWayPoint(b)->ConnectedGameObjects) {
        // One live object attached to the worker's waypoint is enough to hold it back; references
        // to destroyed objects do not count.
        if (attached.Get() != nullptr) return false;
    }
    PathPtr path = _pathGraph.SearchPath(a, b, false);
    return path && path->PathStatus == Path::EPathStatus::Ok;
}

void FloodedPlayingHandler::OnPathChanged(const PathChangedSignal&) {
    const save::GameState state = _gameManager.GetCurrentState();
    if (state != save::GameState::Gameplay && state != save::GameState::Victory) return;
    WorkerController* controller = _workerFacade.GetWorkerController();
    if (controller != nullptr && CheckPathStatus()) controller->GoHomeTask(0.0f);
}

}  // namespace level
