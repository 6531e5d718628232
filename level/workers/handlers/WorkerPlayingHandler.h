#pragma once
// Watches the worker's way home during play (main sub-level only): on a path
// change it cancels a task whose target became unreachable and teleports a
// blocked idle worker home; a blocked worker that just got free, or whose
// task finished, is teleported home too (never in Victory). A Waiting worker
// is sent home once its way is clear.

#include "level/workers/paths/Path.h"
#include "platform/di/IDisposable.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"

namespace platform::signals {
class SignalBus;
}
namespace app {
class IGameStateSource;
}

namespace level {

class BuildingManager;
class IPathGraph;
class TaskManager;
class WorkerFacade;
class SubLevelManager;
struct PathChangedSignal;
struct WorkerFreeSignal;
struct TaskStatusChangedSignal;

class WorkerPlayingHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<BuildingManager&, IPathGraph&, TaskManager*, WorkerFacade&,
                                        platform::signals::SignalBus&, app::IGameStateSource&, SubLevelManager*>;
    WorkerPlayingHandler(BuildingManager& buildingManager, IPathGraph& pathGraph, TaskManager* taskManager,
                         WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                         app::IGameStateSource& gameManager, SubLevelManager* subLevelManager);
    void Dispose() override;

    bool IsBlockedOrWillBlocked() const { return _isBlocked; }
    Path::EPathStatus CheckPathStatus() const;

private:
    bool OnMainSubLevel() const;
    bool IsVictory() const;
    void OnPathChanged(const PathChangedSignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);

    BuildingManager& _buildingManager;
    IPathGraph& _pathGraph;
    TaskManager* _taskManager;
    WorkerFacade& _workerFacade;
    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource& _gameManager;
    SubLevelManager* _subLevelManager;
    bool _isBlocked = false;
};

}  // namespace level
