/*
 * Reacts to path changes, freed workers and finished tasks, and in each case asks CheckPathStatus
 * whether something blocks the way between the worker's home and the worker. The answer decides
 * whether the controller is told to walk home, to teleport there or nothing at all. The
 * constructor announces the handler to the facade and subscribes; Dispose undoes both. The result
 * of the last full path-change pass stays in _isBlocked for others to read.
 */
#include "level/workers/handlers/WorkerPlayingHandler.h"

#include "app/flow/IGameStateSource.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/paths/WorkerHomeCheck.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

namespace {
// Whether CountBlockedPoints() would be above 0; stops at the first blocked
// waypoint, since looking for a home among the objects is the costly part.
bool HasBlockedPoint(const Path& path) {
    // A waypoint blocks when objects are connected to it, it is no teleport and none of those
    // objects is a worker home. For example, a point with a home and a rock passes, while a point
    // with only a rock blocks.
    for (const WayPoint* wp : path.WayPoints) {
        if (wp->ConnectedGameObjects.empty() || wp->IsTeleport()) continue;
        const bool home = std::any_of(wp->ConnectedGameObjects.begin(), wp->ConnectedGameObjects.end(),
                                      [](const auto& ref) { return IsWorkerHome(ref.Get()); });
        if (!home) return true;
    }
    return false;
}
}  // namespace

WorkerPlayingHandler::WorkerPlayingHandler(BuildingManager& buildingManager, IPathGraph& pathGraph,
                                           TaskManager* taskManager, WorkerFacade& workerFacade,
                                           platform::signals::SignalBus& signalBus, app::IGameStateSource& gameManager,
                                           SubLevelManager* subLevelManager)
    : _buildingManager(buildingManager),
      _pathGraph(pathGraph),
      _taskManager(taskManager),
      _workerFacade(workerFacade),
      _signalBus(signalBus),
      _gameManager(gameManager),
      _subLevelManager(subLevelManager) {
    // The facade is given a plain pointer to this handler, so Dispose has to replace it with
    // nullptr before the handler goes away.
    _workerFacade.SetPlayingHandler(this);
    // Subscribing happens in the constructor because the class has no Initialize step: signals can
    // arrive as soon as it is built.
    _signalBus.Subscribe<PathChangedSignal>(this, &WorkerPlayingHandler::OnPathChanged);
    _signalBus.Subscribe<WorkerFreeSignal>(this, &WorkerPlayingHandler::OnWorkerFree);
    _signalBus.Subscribe<TaskStatusChangedSignal>(this, &WorkerPlayingHandler::OnTaskStatusChanged);
}

void WorkerPlayingHandler::Dispose() {
    _workerFacade.SetPlayingHandler(nullptr);
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &WorkerPlayingHandler::OnPathChanged);
    _signalBus.TryUnsubscribe<WorkerFreeSignal>(this, &WorkerPlayingHandler::OnWorkerFree);
    _signalBus.TryUnsubscribe<TaskStatusChangedSignal>(this, &WorkerPlayingHandler::OnTaskStatusChanged);
}

bool WorkerPlayingHandler::OnMainSubLevel() const {
    // The level shows one floor at a time; without the floor switcher it is the main one.
    return _workerFacade.GetSubLevelType() == ESubLevelType::Main;
}

bool WorkerPlayingHandler::IsVictory() const { return _gameManager.GetCurrentState() == save::GameState::Victory; }

// Looks at the path from the home's waypoint to the worker's. NotFound means there is no home or
// one end has no waypoint; the signal handlers act only on Ok or Blocked, so such a worker is
// neither sent home nor teleported.
Path::EPathStatus WorkerPlayingHandler::CheckPathStatus() const {
    IWorkerProviderBuilding* home =
        _buildingManager.GetBuildingForWorkerType(_workerFacade.GetWorkerType(), ESubLevelType::Main);
    if (home == nullptr) return Path::EPathStatus::NotFound;
    int start = _pathGraph.GetWayPointIndex(&home->GetGameObject());
    // The last waypoint the worker reached is preferred; the lookup by position serves a worker
    // that has none yet.
    WayPoint* latest = _workerFacade.GetMovementController().GetLatestWayPoint();
    if (latest == nullptr) latest = _pathGraph.GetWayPoint(_workerFacade.transform().position());
    int end = latest != nullptr ? _pathGraph.GetWayPointIndex(latest) : -1;
    if (start < 0 || end < 0) return Path::EPathStatus::NotFound;
    // A worker standing at its home's waypoint is Ok at once, whatever is connected to that point.
    if (start == end) return Path::EPathStatus::Ok;
    PathPtr path = _pathGraph.SearchPath(start, end);
    // Obstacles do not count for a Cloud worker, but it still needs a home and a waypoint at both
    // ends to get this far.
    if (_workerFacade.GetWorkerType() == EWorkerType::Cloud) return Path::EPathStatus::Ok;
    return path && HasBlockedPoint(*path) ? Path::EPathStatus::Blocked : Path::EPathStatus::Ok;
}

// The order matters: a Waiting worker is handled alone, then an unreachable task is cancelled, and
// only then is the way home judged, with the worker's state read again after the cancelling.
void WorkerPlayingHandler::OnPathChanged(const PathChangedSignal&) {
    if (!OnMainSubLevel()) return;
    WorkerController* controller = _workerFacade.GetWorkerController();
    if (_workerFacade.GetWorkerState() == EWorkerState::Waiting) {
        if (CheckPathStatus() == Path::EPathStatus::Ok && controller != nullptr) controller->GoHomeTask(0.0f);
        return;
    }
    if (_taskManager != nullptr) {
        // The shared pointer keeps the task alive while TryCancelTask works on it.
        std::shared_ptr<Task> task = _taskManager->GetTaskForWorker(_workerFacade);
        if (task) {
            ETaskStatus status = task->GetStatus();
            // Done still counts as open here and can be cancelled; Finished does not.
            bool open = status == ETaskStatus::Pending || status == ETaskStatus::Preparing ||
                        status == ETaskStatus::WaitingOthers || status == ETaskStatus::WaitingAction ||
                        status == ETaskStatus::Done;
            ITaskTarget* target = task->FindMainTarget();
            if (open && target != nullptr && !_taskManager->CheckPathAvailable(*target, &_workerFacade)) {
                _taskManager->TryCancelTask(*target, false);
            }
        }
    }
    Path::EPathStatus status = CheckPathStatus();
    // A Busy worker is not pulled away from its work. If it is still blocked later, OnWorkerFree
    // or OnTaskStatusChanged teleports it.
    if (status == Path::EPathStatus::Blocked && _workerFacade.GetWorkerState() != EWorkerState::Busy) {
        if (IsVictory()) return;
        if (controller != nullptr) controller->TeleportationToHome(true);
    } else if (status == Path::EPathStatus::Blocked && controller != nullptr && controller->IsReturningHome()) {
        controller->TeleportWhileReturningHome();
    }
    // Not reached by a Waiting worker or by a blocked, not Busy one in Victory: for them the
    // previous value stands.
    _isBlocked = status == Path::EPathStatus::Blocked;
}

void WorkerPlayingHandler::OnWorkerFree(const WorkerFreeSignal& signal) {
    // The signal may be about another worker, so the pointer is compared with this handler's own
    // facade.
    if (signal.Worker != &_workerFacade || !OnMainSubLevel()) return;
    if (_workerFacade.GetWorkerState() == EWorkerState::Waiting) return;
    // The path is checked afresh instead of reading _isBlocked, which changes only on a path
    // change while the worker may have moved since.
    if (CheckPathStatus() == Path::EPathStatus::Blocked && !IsVictory()) {
        if (WorkerController* controller = _workerFacade.GetWorkerController()) controller->TeleportationToHome(true);
    }
}

void WorkerPlayingHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus != ETaskStatus::Finished || !signal.Task || !OnMainSubLevel()) return;
    if (_workerFacade.GetWorkerState() == EWorkerState::Waiting) return;
    // The signal names a task and not a worker, so the handler asks whether its own worker is
    // assigned to it.
    if (!signal.Task->HasAssignedWorker(_workerFacade)) return;
    if (CheckPathStatus() == Path::EPathStatus::Blocked && !IsVictory()) {
        if (WorkerController* controller = _workerFacade.GetWorkerController()) controller->TeleportationToHome(true);
    }
}

}  // namespace level
