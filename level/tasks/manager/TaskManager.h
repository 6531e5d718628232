#pragma once
// The level's single owner of tasks: the checks that decide whether a tap
// becomes a task (or which refusal is reported), the per-frame hand-out to
// workers, the waiting list, cancelling and the queries.
//
// Protocol: the container makes it, calls Initialize (subscribes to
// PathChangedSignal and InteractableDestroyedSignal), Tick every frame and
// Dispose. The push operations
// return whether a task was created; every refusal is a false result with the
// failure signal of its reason. Tick acts only in Gameplay and runs four
// passes: main queue (ends at its first removal or parking), waiting list
// (serves at most one pair), fast tasks (starts at most one), many-worker
// tasks (removes at most one).
//
// Stock: the cost of a task leaves the stock at most once and never takes it
// below zero. In Multiclick mode a tap task for a multiclick worker type pays
// at its push when the stock covers it, otherwise (resources that running
// work brings soon were counted) before its first worker is assigned; in
// Normal mode the first worker's assignment pays. What a task paid is kept,
// and a task that ends Cancelled (by any path, in any status) gets exactly
// that back, once.
//
// Targets that go: tasks hold their target weakly. When an interactable is
// destroyed (InteractableDestroyedSignal, or EndTasksOfTarget from its own
// destruction), its tasks end at once, while it still exists: each leaves
// every list, a task whose work had not begun is Cancelled (refunded as
// above, its workers' work cancelled), one whose work began (WaitingAction,
// Running, Finished) is Done and its workers carry on, delivering what they
// carry; each end is announced once (TaskStatusChangedSignal with the end,
// then TaskRemovedSignal). An ended task keeps its status: the later
// status steps of its workers change nothing and fire nothing. A task whose
// target was freed without either is ended the same way by the next Tick.

#include "app/flow/IGameStateSource.h"
#include "level/tasks/cancel/ECancelCommandType.h"
#include "level/tasks/manager/ITaskCancelControl.h"
#include "level/tasks/manager/ITaskPredictionProvider.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/tasks/ETaskStatus.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "level/workers/worker/WorkerMemo.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class BuildingManager;
class IAIFacade;
class CancelCommandFactory;
class IPathGraph;
class ITaskTarget;
class IWorker;
class Path;
class ResourceManager;
class Task;
class WayPoint;
struct InteractableDestroyedSignal;
enum class ESubLevelType : int;
enum class EWorkerType : int;

class TaskManager : public platform::di::IInitializable,
                    public platform::di::ITickable,
                    public platform::di::IDisposable,
                    public ITaskPredictionProvider,
                    public ITaskCancelControl {
public:
    enum class ETaskManagerMode : int { Normal = 0, Multiclick = 1 };

    using TaskPtr = std::shared_ptr<Task>;
    using WaitingEntry = std::pair<WeakTarget<IWorker>, TaskPtr>;
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable, ITaskPredictionProvider,
                                                ITaskCancelControl>;
    using Inject = platform::di::Inject<ITaskWorkers&, IPathGraph&, BuildingManager&, platform::signals::SignalBus&,
                                        CancelCommandFactory&, app::IGameStateSource&, ResourceManager&,
                                        platform::di::Id<"PredictionTimeForNewTask", float>>;
    TaskManager(ITaskWorkers& workerManager, IPathGraph& pathGraph, BuildingManager& buildingManager,
                platform::signals::SignalBus& signalBus, CancelCommandFactory& cancelCommandFactory,
                app::IGameStateSource& gameManager, ResourceManager& resourceManager, float predictionTimeForNewTask);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void EnablePrediction();
    void DisablePrediction();
    void ToggleCancel(bool flag) { _allowCancel = flag; }
    ETaskManagerMode GetMode() const { return _mode; }
    float GetCurrentPredictionTime() const override { return _currentPredictionTime; }

    // Pushes.
    bool TryPushTask(ITaskTarget& target, ETaskPriority priority, bool ignoreCancel);
    bool TryPushManyWorkerTask(ITaskTarget& target);
    bool TryPushFastTask(ITaskTarget& target);
    bool TryPushDropTask(ITaskTarget& target, IWorker& worker);
    bool TryPushRedropTask(ITaskTarget& target);

    bool TryCancelTask(ITaskTarget& target, bool checkTime) override;
    // Ends the target's tasks (see the header); does nothing once disposed.
    void EndTasksOfTarget(ITaskTarget& target);
    void SetTaskStatus(const TaskPtr& task, ETaskStatus status);
    void SetTaskPriority(const TaskPtr& task, ETaskPriority priority);

    // Queries.
    TaskPtr GetTaskForTarget(const ITaskTarget& target) const;
    TaskPtr GetTaskForWorker(const IWorker& worker) const;
    TaskPtr GetManyWorkerTask(const ITaskTarget& target) const;
    std::vector<TaskPtr> GetCurrentTasks() const;
    bool IsHaveAnyRunningTasks() const;
    const std::vector<TaskPtr>& GetTasks() const { return _tasks; }
    const std::vector<WaitingEntry>& GetWaitingTasks() const { return _waitingTasks; }
    const std::vector<TaskPtr>& GetFastTasks() const { return _fastTasks; }
    const std::vector<TaskPtr>& GetManyWorkerTasks() const { return _manyWorkerTasks; }

    // Checks.
    bool CheckAbilityCreateTask(ITaskTarget& target);
    bool CheckTaskNotDuplicated(const ITaskTarget& target) const;
    bool CheckRequireResources(ITaskTarget& target) const;
    bool CheckRequireResourcesWithPrediction(ITaskTarget& target) const;
    bool CheckWorkerTypeAvailable(ITaskTarget& target) const;
    static bool CheckOnResourceType(ITaskTarget& taskTarget, EResourceType type);
    std::vector<IWorker*> CheckFreeWorkerAvailable(ITaskTarget& target, const std::vector<IWorker*>& workers) const;
    // The workers of the main sub-level; a buffer kept for the next call
    // (the simulation asks it of every target each frame).
    const std::vector<IWorker*>& CheckFreeWorkerAvailable(ITaskTarget& target) const;
    // The worker types for which the call above names any worker, each once,
    // into out (emptied first): one walk over the workers for every type.
    void CollectFreeWorkerTypes(std::vector<EWorkerType>& out) const;
    std::vector<IWorker*> CheckFreeWorkerAvailableWithoutPrediction(ITaskTarget& target) const;
    std::vector<IWorker*> GetBusyWorkersAvailableWithoutPrediction(ITaskTarget& target) const;
    std::vector<IWorker*> CheckPathAvailableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers);
    // Whether CheckPathAvailableWithPrediction would keep any of the workers.
    bool CheckAnyPathAvailableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers);
    bool CheckPathAvailableFromBuild(ITaskTarget& target, platform::engine::SceneObject* home);
    std::vector<IWorker*> CheckBlockedPathHome(ITaskTarget& target, const std::vector<IWorker*>& workers);
    static bool IsMulticlickAvailableForWorker(EWorkerType worker);
    bool CheckPathAvailable(ITaskTarget& target, IWorker* worker);
    bool CheckPathAvailable(ITaskTarget& target);
    bool CheckWorkerPathHomeAvailable(ITaskTarget& target);
    bool CheckWorkerPathAvailable(ITaskTarget& target);
    bool CheckPathAvailable(ITaskTarget& target, int point);
    std::vector<IWorker*> CheckPathAvailable(ITaskTarget& target, const std::vector<IWorker*>& workers);

private:
    bool IsMulticlickTask(ITaskTarget& target) const;
    TaskPtr MakeTask(ITaskTarget& target, ETaskPriority priority, bool ignoreCancel, ETaskType type) const;
    void FirstWorkerAssigned(const TaskPtr& task);
    void CreateCancelCommand(ITaskTarget& target, IWorker* worker, const TaskPtr& task);
    void StartWork(const TaskPtr& task, IWorker& worker);

    // Payment ledger.
    bool TryPay(const TaskPtr& task, const ResourceStacks& cost);
    // The first-worker step can pay (or nothing is left to pay).
    bool IsPaidOrCanPay(const TaskPtr& task);
    // Paid already, or the stock holds the target's cost now.
    bool CoversCost(const TaskPtr& task);
    bool PayIfOwing(const TaskPtr& task);
    void Refund(const Task& task);
    void Forget(const Task& task);

    void Pass1MainQueue();
    void Pass2WaitingList();
    void Pass3FastTasks();
    void Pass4ManyWorkerTasks();
    void OnPathChanged();
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    void EndTasksOfGoneTargets();
    void EndTask(const TaskPtr& task);
    // Takes the task out of every list; whether it was in one.
    bool Unlist(const TaskPtr& task);
    static bool EraseTask(std::vector<TaskPtr>& list, const TaskPtr& task);
    // Keeps _queuedByTarget: +1 as a task joins _tasks, -1 as it leaves.
    void IndexQueued(const Task& task, int delta);

    int TargetWayPoint(ITaskTarget& target) const;
    int ObjectWayPoint(platform::engine::SceneObject* object) const;
    int WorkerWayPoint(IWorker& worker) const;
    int FindWorkerWayPoint(IWorker& worker, WorkerMemo::WayPointEntry& point) const;
    // CheckBlockedPathHome into out, or workers itself when the target is no switching building.
    const std::vector<IWorker*>& KeepSafeHomePaths(ITaskTarget& target, const std::vector<IWorker*>& workers,
                                                   std::vector<IWorker*>& out);
    // Some task is still open, so a blocker on a way may be cleared soon.
    bool HasOpenTask() const;
    bool AnyReachableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers);
    std::vector<IWorker*> ReachableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers,
                                                  bool firstOnly);
    int HomeWayPoint(EWorkerType type, ESubLevelType subLevel) const;
    platform::engine::SceneObject* HomeObject(EWorkerType type, ESubLevelType subLevel) const;
    platform::engine::SceneObject* FirstPathBlocker(const Path& path) const;
    TaskPtr FirstTaskOnObject(const platform::engine::SceneObject* object, bool openOnly) const;
    bool AllWorkersDueWithinPrediction(const Task& task) const;
    bool IsWorkerWaiting(const IWorker& worker) const;
    // The rule of CheckFreeWorkerAvailable(target) for one worker of the type.
    bool IsFreeForQuery(const IWorker& worker) const;
    void ReportBlockedWayToNearestWorker(ITaskTarget& target, bool anyNearest);
    void ReportBlockedWayHome(ITaskTarget& target);
    bool PassesEnergyDrinkRule(IWorker& worker) const;

    BuildingManager& _buildingManager;
    CancelCommandFactory& _cancelCommandFactory;
    std::vector<TaskPtr> _fastTasks;
    app::IGameStateSource& _gameManager;
    std::vector<TaskPtr> _manyWorkerTasks;
    IPathGraph& _pathGraph;
    float _predictionTimeForNewTask;
    ResourceManager& _resourceManager;
    platform::signals::SignalBus& _signalBus;
    std::vector<TaskPtr> _tasks;
    std::vector<WaitingEntry> _waitingTasks;
    ITaskWorkers& _workerManager;
    bool _allowCancel = true;
    float _currentPredictionTime;
    ETaskManagerMode _mode = ETaskManagerMode::Multiclick;

    // What each task paid, and the tasks that still owe their cost.
    std::unordered_map<const Task*, ResourceStacks> _paid;
    std::unordered_map<const Task*, bool> _owing;
    // How many tasks of _tasks name each main target (by address).
    std::unordered_map<const ITaskTarget*, int> _queuedByTarget;
    // Waypoint indices of workers, kept for one tick (stamped with
    // _frameStamp), and of targets' objects, kept until the object's
    // attachment changes (or, with a graph that keeps no versions, until the
    // next PathChangedSignal).
    std::uint64_t _frameStamp = 1;
    // (anyVersion: the graph's version of all attachments when the entry was
    // last found current; while it stands, no object's version moved.)
    struct ObjectPoint {
        platform::engine::ObjectRef<platform::engine::SceneObject> object;
        std::uint64_t version = 0;
        std::uint64_t anyVersion = 0;
        int index = -1;
    };
    mutable std::unordered_map<const platform::engine::SceneObject*, ObjectPoint> _targetWayPoints;
    // Outside the tick a worker's waypoint is looked up again only when what
    // decides it changed: its latest waypoint, its position or the graph's
    // (kept with the worker, IWorker::Memo, under this manager's stamp).
    std::uint64_t _memoOwner = WorkerMemo::NewOwner();
    std::vector<int> _endsScratch;
    // The workers _endsScratch was filled from, and the tick's stamp (0 outside
    // a tick); outside a tick, the transform, latest-waypoint and graph
    // position counters read when it was filled.
    std::vector<IWorker*> _endsWorkers;
    std::uint64_t _endsFrame = 0;
    std::uint64_t _endsTransforms = 0;
    std::uint64_t _endsLatest = 0;
    std::uint64_t _endsPositions = 0;
    // Buffers kept between calls: the main queue's worker lists, the
    // queries' worker list and result, a switching building's waypoints.
    std::vector<IWorker*> _passWorkers;
    std::vector<IWorker*> _passCandidates;
    mutable std::vector<IWorker*> _queryWorkers;
    mutable std::vector<IWorker*> _freeWorkers;
    std::vector<WayPoint*> _homePoints;
    bool _inTick = false;
    bool _disposed = false;
};

}  // namespace level
