/*
 * Turns path changes into a go or a stop for the citizen: an open way home leads to GoHomeTask, a
 * closed one to a cancel. The check settles which home is meant, finds the citizen's waypoint and
 * asks the path graph for a route between them. Repeated open results add nothing, because the
 * controller ignores GoHomeTask while its chain is set up.
 */
#include "level/workers/kinds/citizen/CitizenPlayingHandler.h"

#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "save/enums/GameState.h"

namespace level {

CitizenPlayingHandler::CitizenPlayingHandler(WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                                             BuildingManager* buildingManager, IPathGraph& pathGraph,
                                             app::IGameStateSource& gameManager)
    : _buildingManager(buildingManager),
      _pathGraph(pathGraph),
      _workerFacade(workerFacade),
      _signalBus(signalBus),
      _gameManager(gameManager) {
    _signalBus.Subscribe<PathChangedSignal>(this, &CitizenPlayingHandler::OnPathChanged);
}

void CitizenPlayingHandler::Dispose() {
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &CitizenPlayingHandler::OnPathChanged);
}

bool CitizenPlayingHandler::CheckPathStatus() {
    // Outside the main sub-level no search is made, so there a path change leads straight to
    // GoHomeTask.
    if (_workerFacade.GetSubLevelType() != ESubLevelType::Main) return true;
    platform::engine::SceneObject* home = nullptr;
    auto* citizen = dynamic_cast<CitizenController*>(_workerFacade.GetWorkerController());
    if (citizen != nullptr) home = citizen->HomeTarget();
    // The same fallback as in GoHomeTask; the two have to agree, or the path tested would not lead
    // to the home walked to.
    if (home == nullptr && _buildingManager != nullptr) {
        if (IWorkerProviderBuilding* building = _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main)) {
            home = &building->GetGameObject();
        }
    }
    if (home == nullptr) return false;
    const int a = _pathGraph.GetWayPointIndex(home);
    WayPoint* own = _workerFacade.GetMovementController().GetLatestWayPoint();
    // Position serves only a citizen with no latest waypoint; if that finds none either, the index
    // stays -1 and the way counts as closed.
    if (own == nullptr) own = _pathGraph.GetWayPoint(_workerFacade.transform().position());
    const int b = own != nullptr ? _pathGraph.GetWayPointIndex(own) : -1;
    if (a < 0 || b < 0) return false;
    // Any object still attached to the citizen's own waypoint blocks it, even when a path exists.
    // References whose object is gone do not count.
    for (const auto& attached : _pathGraph.GetWayPoint(b)->ConnectedGameObjects) {
        if (attached.Get() != nullptr) return false;
    }
    PathPtr path = _pathGraph.SearchPath(a, b, false);
    return path && path->PathStatus == Path::EPathStatus::Ok;
}

void CitizenPlayingHandler::OnPathChanged(const PathChangedSignal&) {
    const save::GameState state = _gameManager.GetCurrentState();
    // In other states the signal is dropped, leaving both the task and _state as they were.
    if (state != save::GameState::Gameplay && state != save::GameState::Victory) return;
    WorkerController* controller = _workerFacade.GetWorkerController();
    if (controller == nullptr) return;
    if (CheckPathStatus()) {
        _state = EState::Free;
        controller->GoHomeTask(0.0f);
    } else {
        // The citizen's CancelTask also clears its go-home flag, so the next open path starts a
        // new chain.
        controller->CancelTask(false);
        _state = EState::Blocked;
    }
}

}  // namespace level
