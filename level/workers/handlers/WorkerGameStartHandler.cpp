/*
 * Takes the worker through three states, Initialize, WaitingForPath and Initialized, and registers
 * it with the WorkerManager on reaching the last. The first PreGameplay or Gameplay signal starts
 * the wait; the path is then checked at once and again at each path change until the check passes.
 * No state leads back, so a handler registers its worker at most once, and Dispose withdraws it.
 */
#include "level/workers/handlers/WorkerGameStartHandler.h"

#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level {

WorkerGameStartHandler::WorkerGameStartHandler(BuildingManager& buildingManager, platform::signals::SignalBus& signalBus,
                                               IPathGraph& pathGraph, WorkerFacade& workerFacade,
                                               WorkerManager& workerManager)
    : _buildingManager(buildingManager),
      _signalBus(signalBus),
      _pathGraph(pathGraph),
      _workerFacade(workerFacade),
      _workerManager(workerManager) {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &WorkerGameStartHandler::OnGameStateChanged);
    _signalBus.Subscribe<PathChangedSignal>(this, &WorkerGameStartHandler::OnPathChanged);
}

void WorkerGameStartHandler::Dispose() {
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &WorkerGameStartHandler::OnGameStateChanged);
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &WorkerGameStartHandler::OnPathChanged);
    // The worker goes with its container: the registry must not hand it out any more.
    _workerManager.TryUnregisterWorker(_workerFacade);
}

void WorkerGameStartHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // Only the first suitable signal counts: a later change from PreGameplay to Gameplay neither
    // restarts the wait nor repeats the welcome.
    if (!signal || _state != EState::Initialize) return;
    if (signal->NewGameState != save::GameState::PreGameplay && signal->NewGameState != save::GameState::Gameplay) return;
    _state = EState::WaitingForPath;
    // The way may be open already, and then no path change need ever follow, so the first check
    // can't be left to that signal.
    CheckPath();
    if (_state != EState::Initialize) _workerFacade.GetAnimationController().SetState(EAIAnimationState::Welcome, false);
}

void WorkerGameStartHandler::OnPathChanged(const PathChangedSignal&) { CheckPath(); }

void WorkerGameStartHandler::CheckPath() {
    // Path changes that arrive before the game starts or after registration end here.
    if (_state != EState::WaitingForPath) return;
    IWorkerProviderBuilding* home =
        _buildingManager.GetBuildingForWorkerType(_workerFacade.GetWorkerType(), ESubLevelType::Main);
    // A worker with no home on the main sub-level, or with no way point at either end, has no path
    // to test and is registered straight away.
    if (home != nullptr) {
        WayPoint* homePoint = _pathGraph.GetWayPoint(&home->GetGameObject());
        WayPoint* workerPoint = _pathGraph.GetWayPoint(_workerFacade.transform().position());
        if (homePoint != nullptr && workerPoint != nullptr) {
            PathPtr path = _pathGraph.SearchPath(_pathGraph.GetWayPointIndex(homePoint),
                                                 _pathGraph.GetWayPointIndex(workerPoint));
            // Returning leaves the state at WaitingForPath, so the next path change tries again.
            if (!path || path->PathStatus != Path::EPathStatus::Ok) return;
        }
    }
    _workerManager.RegisterWorker(_workerFacade);
    _state = EState::Initialized;
}

}  // namespace level
