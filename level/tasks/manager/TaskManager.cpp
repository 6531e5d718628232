/*
 * Turns requests for work on level targets into tasks, hands those tasks to workers and removes
 * them once they end. A push runs its checks, records the task in one of several lists and fires a
 * creation signal; the tick then walks the lists in passes, choosing workers, collecting payment
 * and clearing ended tasks. A payment ledger keyed by task is shared by pushes, hand-outs, cancels
 * and removals, so a cost is taken once and given back at most once. Path questions go through
 * remembered waypoint indexes that are valid only for matching version or frame stamps. Signals
 * can run listeners that change the lists, which is why loops copy a list, look an entry up again
 * or stop after a change.
 */
#include "level/tasks/manager/TaskManager.h"

#include "fx/CancelTaskSignal.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/manager/TaskTargetQueries.h"
#include "level/tasks/records/EWorkerStateExtention.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IResourceProviderBuilding.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IAIMovementController.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace level {

namespace {

// Multiplier id that PassesEnergyDrinkRule looks for among a worker's movement multipliers.
constexpr std::string_view kEnergyDrinkMultiplier = "meta.energy_drink";

// Statuses in which a task may still be given a worker. The hand-out passes skip tasks in any
// other status, and OnPathChanged cancels waiting tasks only while they are in one of these.
bool IsAssignable(ETaskStatus status) {
    return status == ETaskStatus::Pending || status == ETaskStatus::Preparing || status == ETaskStatus::WaitingOthers;
}

bool IsBusy(const IWorker& worker) { return EWorkerStateExtention::IsBusy(worker.GetWorkerState()); }

// A target without a scene object yields a default-constructed vector, so callers that search by
// distance get a position instead of a null dereference.
platform::engine::Vector3 PositionOf(ITaskTarget& target) {
    platform::engine::SceneObject* object = target.GetGameObject();
    return object != nullptr ? object->transform().position() : platform::engine::Vector3();
}

bool IsSameTarget(const Task& task, const ITaskTarget& target) { return task.IsTarget(target); }

// Whether the task's work began: the target has it in hand.
bool HasRun(ETaskStatus status) {
    return status == ETaskStatus::WaitingAction || status == ETaskStatus::Running || status == ETaskStatus::Finished;
}

// Lowers the first missing stack of the give's type; drops it at 0 or below.
void LowerMissing(ResourceStacks& missing, const ResourceStack& give) {
    // Each call handles one give. With 4 missing, a give of 3 leaves 1; a further give of 2 brings
    // it to -1 and the entry is erased. The surplus is dropped, not carried to another type, so an
    // empty list means that nothing is missing any more.
    const auto it = std::find_if(missing.begin(), missing.end(),
                                 [&](const ResourceStack& stack) { return stack.ResourceType == give.ResourceType; });
    if (it == missing.end()) return;
    it->ResourceCount -= give.ResourceCount;
    if (it->ResourceCount <= 0) missing.erase(it);
}

}  // namespace

// The prediction window starts at its configured length, before EnablePrediction or
// DisablePrediction is first called.
TaskManager::TaskManager(ITaskWorkers& workerManager, IPathGraph& pathGraph, BuildingManager& buildingManager,
                         platform::signals::SignalBus& signalBus, CancelCommandFactory& cancelCommandFactory,
                         app::IGameStateSource& gameManager, ResourceManager& resourceManager,
                         float predictionTimeForNewTask)
    : _buildingManager(buildingManager),
      _cancelCommandFactory(cancelCommandFactory),
      _gameManager(gameManager),
      _pathGraph(pathGraph),
      _predictionTimeForNewTask(predictionTimeForNewTask),
      _resourceManager(resourceManager),
      _signalBus(signalBus),
      _workerManager(workerManager),
      _currentPredictionTime(predictionTimeForNewTask) {}

void TaskManager::Initialize() {
    _signalBus.Subscribe<PathChangedSignal>(this, &TaskManager::OnPathChanged);
    // The destroyed signal is optional on the bus. Where it is not declared, EndTasksOfGoneTargets
    // still finds tasks with lost targets at the next tick.
    if (_signalBus.IsDeclared<InteractableDestroyedSignal>()) {
        _signalBus.Subscribe<InteractableDestroyedSignal>(this, &TaskManager::OnInteractableDestroyed);
    }
}

void TaskManager::Dispose() {
    // Set before unsubscribing: EndTasksOfTarget returns at once from here on, so targets
    // destroyed during shutdown no longer fire task signals.
    _disposed = true;
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &TaskManager::OnPathChanged);
    if (_signalBus.IsDeclared<InteractableDestroyedSignal>()) {
        _signalBus.TryUnsubscribe<InteractableDestroyedSignal>(this, &TaskManager::OnInteractableDestroyed);
    }
}

// Restores the full window and switches to the mode in which a task of a suitable worker type can
// be queued while its workers are still busy.
void TaskManager::EnablePrediction() {
    _mode = ETaskManagerMode::Multiclick;
    _currentPredictionTime = _predictionTimeForNewTask;
}

void TaskManager::DisablePrediction() {
    _mode = ETaskManagerMode::Normal;
    // With a window of 0, a strict "less than" test fails for a time of 0 or more, so work in
    // progress no longer counts as nearly done. The "not greater than" tests in the free-worker
    // checks still accept a time of exactly 0.
    _currentPredictionTime = 0.0f;
}

bool TaskManager::IsMulticlickAvailableForWorker(EWorkerType worker) {
    const int value = static_cast<int>(worker);
    // The mask 0xC01 is binary 1100 0000 0001, so worker type values 0, 10 and 11 qualify. For 10,
    // 0xC01 >> 10 is 3, whose lowest bit is set; for 1 the shift gives 0x600, whose lowest bit is
    // clear. The range test runs first because a shift by a negative or too large amount is
    // undefined.
    return value >= 0 && value <= 11 && ((0xC01 >> value) & 1) != 0;
}

// Both conditions are needed: in Multiclick mode a task of another worker type still follows the
// ordinary branch of the passes.
bool TaskManager::IsMulticlickTask(ITaskTarget& target) const {
    return _mode == ETaskManagerMode::Multiclick && IsMulticlickAvailableForWorker(target.GetWorkerType());
}

// The cost handed to the task is the one the target asks for at this moment, and the start time is
// real time since startup.
TaskManager::TaskPtr TaskManager::MakeTask(ITaskTarget& target, ETaskPriority priority, bool ignoreCancel,
                                           ETaskType type) const {
    return std::make_shared<Task>(target, target.GetRequireResourceStack(),
                                  platform::engine::Time::realtimeSinceStartup(), priority, ignoreCancel, type);
}

// ---- payment ledger ----

bool TaskManager::TryPay(const TaskPtr& task, const ResourceStacks& cost) {
    // A second call for the same task succeeds without taking anything, so several places may try
    // to pay without charging twice.
    if (_paid.contains(task.get())) return true;
    if (!_resourceManager.HasResources(cost)) return false;
    _resourceManager.Pop(cost);
    // The ledger keeps the stacks actually taken, so Refund returns that amount even if the
    // target's price has changed since.
    _paid.emplace(task.get(), cost);
    return true;
}

// Tells whether a worker may start without leaving the cost uncovered. The stock matters only for
// a task that is unpaid, has no worker yet and pays at its first worker, either because the mode
// is Normal or because it still owes from its push. A task whose target can't be found is refused
// at that point.
bool TaskManager::IsPaidOrCanPay(const TaskPtr& task) {
    if (_paid.contains(task.get())) return true;
    const bool paysAtFirstWorker = _mode == ETaskManagerMode::Normal || _owing.contains(task.get());
    if (!paysAtFirstWorker || task->GetAssignedWorkersCount() > 0) return true;
    ITaskTarget* target = task->FindTarget();
    return target != nullptr && _resourceManager.HasResources(target->GetRequireResourceStack());
}

// Stricter than IsPaidOrCanPay: neither the mode nor the number of assigned workers is considered,
// so an unpaid task needs its whole cost in stock. Callers test the worker count themselves.
bool TaskManager::CoversCost(const TaskPtr& task) {
    if (_paid.contains(task.get())) return true;
    ITaskTarget* target = task->FindTarget();
    return target != nullptr && CheckRequireResources(*target);
}

// Settles a debt left by a Multiclick push. True means nothing is owed any more, which includes
// tasks that never owed; on false the debt stays and a later call can try again.
bool TaskManager::PayIfOwing(const TaskPtr& task) {
    const auto owing = _owing.find(task.get());
    if (owing == _owing.end()) return true;
    // Read before the entry is erased below. The flag tells whether listeners still have to hear
    // that the resources were borrowed.
    const bool announce = owing->second;
    if (!TryPay(task, task->GetBorrowedResources())) return false;
    _owing.erase(task.get());
    if (announce) _signalBus.Fire(TaskResourcesBorrowedSignal{task});
    return true;
}

// Cancels a debt or gives back a payment, and does nothing for a task that has neither, so
// repeated calls are harmless.
void TaskManager::Refund(const Task& task) {
    _owing.erase(&task);
    const auto paid = _paid.find(&task);
    if (paid == _paid.end()) return;
    // The entry is moved out and erased before the stock is raised. Push can run listeners that
    // come back here, and they must find no payment left to return a second time.
    const ResourceStacks stacks = std::move(paid->second);
    _paid.erase(paid);
    _resourceManager.Push(stacks);
}

// Must run when a task leaves the lists for good. The ledgers are keyed by raw address, so an
// entry left behind could be taken for that of a later task allocated at the same place. Only a
// cancelled task gets its payment back; for any other status the cost counts as spent.
void TaskManager::Forget(const Task& task) {
    if (task.GetStatus() == ETaskStatus::Cancelled) Refund(task);
    _paid.erase(&task);
    _owing.erase(&task);
}

// ---- small steps ----

void TaskManager::FirstWorkerAssigned(const TaskPtr& task) {
    // The first worker is recognised by a count of 0, so this has to run before AssignWorker.
    // Called after it, the task would never be charged here.
    if (task->GetAssignedWorkersCount() > 0) return;
    if (_mode == ETaskManagerMode::Normal) {
        _signalBus.Fire(TaskFirstWorkerAssignedSignal{task});
        // A task that paid at its push (in Multiclick mode) does not pay again.
        ITaskTarget* target = task->FindTarget();
        if (!_paid.contains(task.get()) && target != nullptr) {
            // A debt left from a Multiclick push is dropped because the payment on the next line
            // replaces it; keeping both could charge the task under two rules.
            _owing.erase(task.get());
            TryPay(task, target->GetRequireResourceStack());
        }
        return;
    }
    // Outside Normal mode only a debt recorded at the push is settled here. Without one the call
    // returns at once.
    PayIfOwing(task);
}

// The worker may be null: a Multiclick push creates its command while the task is still queued and
// nobody has been chosen.
void TaskManager::CreateCancelCommand(ITaskTarget& target, IWorker* worker, const TaskPtr& task) {
    _cancelCommandFactory.Create(TaskTargetQueries::GetCancelType(target), worker, task);
}

// The order matters. Payment comes first because it relies on the worker count still being 0, then
// the task learns of its worker, and only then does the worker start running it.
void TaskManager::StartWork(const TaskPtr& task, IWorker& worker) {
    FirstWorkerAssigned(task);
    task->AssignWorker(worker);
    worker.RunTask(task);
}

int TaskManager::TargetWayPoint(ITaskTarget& target) const { return ObjectWayPoint(target.GetGameObject()); }

// Answers from a per-object entry as long as the graph's attachments have not moved, and returns
// -1 for a null object. There are two checks: the cheap one compares the graph-wide version, the
// second compares the object's own version and so survives attachments made elsewhere.
int TaskManager::ObjectWayPoint(platform::engine::SceneObject* object) const {
    if (object == nullptr) return -1;
    // Nothing attached anywhere since the entry was last found current: the
    // object's own version (a look-up of its own) has not moved either.
    const std::uint64_t anyVersion = _pathGraph.GetAttachmentVersion(nullptr);
    auto it = _targetWayPoints.find(object);
    // The map key is a bare address. The stored reference must still resolve to this object,
    // otherwise the entry belongs to a destroyed object whose address has been reused.
    if (it != _targetWayPoints.end() && it->second.object.Get() == object) {
        ObjectPoint& point = it->second;
        // A graph-wide version of 0 means that the graph keeps no versions, so equality would
        // prove nothing and this short cut is skipped.
        if (anyVersion != 0 && point.anyVersion == anyVersion) return point.index;
        if (point.version == _pathGraph.GetAttachmentVersion(object)) {
            // Something was attached elsewhere but this object did not move. Taking over the new
            // graph-wide version lets the next call use the short cut again.
            point.anyVersion = anyVersion;
            return point.index;
        }
    }
    const std::uint64_t version = _pathGraph.GetAttachmentVersion(object);
    const int index = _pathGraph.GetWayPointIndex(object);
    // An index of -1 is stored like any other, so an object without a waypoint is not searched for
    // again until a version changes.
    _targetWayPoints[object] = {platform::engine::ObjectRef<platform::engine::SceneObject>(object), version,
                                anyVersion, index};
    return index;
}

// Looks at the main queue only. The reachability checks use it to skip a costly path search when
// no queued task could be clearing a blocker.
bool TaskManager::HasOpenTask() const {
    return std::any_of(_tasks.begin(), _tasks.end(), [](const TaskPtr& task) {
        const ETaskStatus status = task->GetStatus();
        return status != ETaskStatus::Finished && status != ETaskStatus::Cancelled && status != ETaskStatus::Done;
    });
}

// Keeps the answer in a memo carried by the worker itself. In a tick the waypoint is looked up
// once per frame stamp; outside a tick each call goes through FindWorkerWayPoint, which has its
// own test for an unchanged position. The owner mark resets an entry that was written under a
// different mark.
int TaskManager::WorkerWayPoint(IWorker& worker) const {
    WorkerMemo::WayPointEntry& point = worker.Memo().taskWayPoint;
    const bool added = point.owner != _memoOwner;
    if (added) {
        point = {};
        point.owner = _memoOwner;
    }
    // Fixed for the rest of the tick once looked up in it.
    if (_inTick && !added && point.frame == _frameStamp) return point.index;
    platform::engine::SceneObject& object = worker.GetGameObject();
    // The cast to IAIFacade is done only when the entry is new or the worker's scene object
    // changed. Setting positions to 0 makes FindWorkerWayPoint ignore the old result, and frame 0
    // can't match in a tick, because the stamp is raised before the passes run.
    if (added || point.object.Get() != &object) {
        point.object = platform::engine::ObjectRef<platform::engine::SceneObject>(&object);
        point.facade = dynamic_cast<IAIFacade*>(&worker);
        point.positions = 0;
        point.frame = 0;
    }
    if (!_inTick) return FindWorkerWayPoint(worker, point);
    if (point.frame != _frameStamp) {
        point.index = FindWorkerWayPoint(worker, point);
        point.frame = _frameStamp;
    }
    return point.index;
}

// Prefers the waypoint the movement controller reached last and falls back on the one the graph
// finds for the position. The result is -1 when neither is known to the graph.
int TaskManager::FindWorkerWayPoint(IWorker& worker, WorkerMemo::WayPointEntry& point) const {
    platform::engine::SceneObject& object = worker.GetGameObject();
    WayPoint* latest = point.facade != nullptr ? point.facade->GetMovementController().GetLatestWayPoint() : nullptr;
    const platform::engine::Vector3 position = object.transform().position();
    const std::uint64_t positions = _pathGraph.GetPositionsVersion();
    // The old index stands only if the graph's positions, the latest waypoint and the exact
    // position are all unchanged. A version of 0 is treated as unknown and forces a new look-up.
    if (positions != 0 && point.positions == positions && point.latest == latest && point.position.x == position.x &&
        point.position.y == position.y && point.position.z == position.z) {
        return point.index;
    }
    int index = latest != nullptr ? _pathGraph.GetWayPointIndex(latest) : -1;
    // Reached both for a worker without a latest waypoint and for one whose latest waypoint has no
    // index in this graph.
    if (index == -1) {
        WayPoint* nearest = _pathGraph.GetWayPoint(position);
        index = nearest != nullptr ? _pathGraph.GetWayPointIndex(nearest) : -1;
    }
    point.latest = latest;
    point.position = position;
    point.positions = positions;
    point.index = index;
    return index;
}

// Null when the worker type has no building on that sublevel. ObjectWayPoint turns that into -1,
// which the path checks read as unreachable.
platform::engine::SceneObject* TaskManager::HomeObject(EWorkerType type, ESubLevelType subLevel) const {
    IWorkerProviderBuilding* home = _buildingManager.GetBuildingForWorkerType(type, subLevel);
    return home != nullptr ? &home->GetGameObject() : nullptr;
}

int TaskManager::HomeWayPoint(EWorkerType type, ESubLevelType subLevel) const {
    return ObjectWayPoint(HomeObject(type, subLevel));
}

// Returns the first object along the path that can block it, in path order. A returned object is
// known to carry IPathBlockedProvider, and callers rely on that when they use the component
// without a null test.
platform::engine::SceneObject* TaskManager::FirstPathBlocker(const Path& path) const {
    const auto& points = path.WayPoints;
    // The two end points are left out, so an object at the start or goal is not taken for a
    // blocker. A path of 4 points checks indexes 1 and 2; writing the bound as i + 1 < size also
    // keeps paths of 0, 1 or 2 points out of the loop without unsigned wrap-around.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i] == nullptr) continue;
        for (const auto& handle : points[i]->ConnectedGameObjects) {
            platform::engine::SceneObject* object = handle.Get();
            if (object != nullptr && object->GetComponent<IPathBlockedProvider>() != nullptr) return object;
        }
    }
    return nullptr;
}

// Matches by scene object rather than by target, since a path blocker is known only as an object.
// The earliest task in the queue wins, and waiting, fast and many-worker tasks are not searched.
TaskManager::TaskPtr TaskManager::FirstTaskOnObject(const platform::engine::SceneObject* object, bool openOnly) const {
    for (const TaskPtr& task : _tasks) {
        ITaskTarget* target = task->FindTarget();
        if (target == nullptr || target->GetGameObject() != object) continue;
        const ETaskStatus status = task->GetStatus();
        if (openOnly &&
            (status == ETaskStatus::Finished || status == ETaskStatus::Cancelled || status == ETaskStatus::Done)) {
            continue;
        }
        return task;
    }
    return nullptr;
}

// The test is strict: with a window of 2, a worker at 1.9 passes and one at exactly 2 does not.
bool TaskManager::AllWorkersDueWithinPrediction(const Task& task) const {
    return task.AllAssignedWorkers(
        [&](const IWorker& worker) { return worker.GetLastTimeCurrentTask() < _currentPredictionTime; });
}

// A worker in the waiting list is already promised to a parked task, so it must not be counted as
// available or parked a second time.
bool TaskManager::IsWorkerWaiting(const IWorker& worker) const {
    return std::any_of(_waitingTasks.begin(), _waitingTasks.end(),
                       [&](const WaitingEntry& entry) { return entry.first.Is(&worker); });
}

// ---- checks ----

void TaskManager::IndexQueued(const Task& task, int delta) {
    // Entries stay at 0: a target tapped again finds its slot without a new one.
    _queuedByTarget[task.GetMainTargetRef().Address()] += delta;
}

bool TaskManager::CheckTaskNotDuplicated(const ITaskTarget& target) const {
    // The harness asks this of every object each frame; most have no task in the queue.
    const auto queued = _queuedByTarget.find(&target);
    // The counter only saves the scan for targets without queued tasks. The scan still decides,
    // because a Finished task remains counted in the queue but does not stand in the way of a new
    // one.
    if (queued != _queuedByTarget.end() && queued->second > 0) {
        for (const TaskPtr& task : _tasks) {
            if (task->IsMainTarget(target) && task->GetStatus() != ETaskStatus::Finished) return false;
        }
    }
    // Here the status is not considered: a task parked for this target counts as a duplicate even
    // when it is already cancelled, until the waiting pass removes it.
    for (const WaitingEntry& entry : _waitingTasks) {
        if (IsSameTarget(*entry.second, target)) return false;
    }
    return true;
}

// Compares with the stock as it is now, without counting anything still on its way.
bool TaskManager::CheckRequireResources(ITaskTarget& target) const {
    return _resourceManager.HasResources(target.GetRequireResourceStack());
}

// Accepts a cost that running work will cover in time. Starting from what the stock lacks, it
// subtracts the gives of queued tasks whose workers are all due within the window, then those of
// provider buildings due within it. Expected goods are not reserved, so two checks in a row may
// count the same ones.
bool TaskManager::CheckRequireResourcesWithPrediction(ITaskTarget& target) const {
    ResourceStacks missing = _resourceManager.GetNotEnoughResources(target.GetRequireResourceStack());
    if (missing.empty()) return true;
    for (const TaskPtr& task : _tasks) {
        // Tasks without a worker are skipped explicitly, since nobody is bringing their goods yet.
        if (task->GetAssignedWorkersCount() == 0 || !AllWorkersDueWithinPrediction(*task)) continue;
        // From here to the end of the loop body, target means the running task's own target and
        // hides the parameter.
        ITaskTarget* target = task->FindTarget();
        if (const auto balance = target != nullptr ? TaskTargetQueries::GetBalanceSettings(*target) : nullptr) {
            for (const ResourceStack& give : balance->Give) LowerMissing(missing, give);
        }
    }
    for (IResourceProviderBuilding* building : _buildingManager.GetResourceProvider()) {
        if (!(building->GetLastTime() < _currentPredictionTime)) continue;
        for (const ResourceStack& give : building->GetGiveResources()) LowerMissing(missing, give);
    }
    return missing.empty();
}

// Asks whether the level has such a worker at all, busy or not. CheckAbilityCreateTask uses it to
// choose between its two worker failure signals.
bool TaskManager::CheckWorkerTypeAvailable(ITaskTarget& target) const {
    return _workerManager.GetWorker(target.GetWorkerType()) != nullptr;
}

// Looks at the types in the give list and ignores their counts. A target without balance settings
// gives nothing.
bool TaskManager::CheckOnResourceType(ITaskTarget& taskTarget, EResourceType type) {
    const auto balance = TaskTargetQueries::GetBalanceSettings(taskTarget);
    if (balance == nullptr) return false;
    return std::any_of(balance->Give.begin(), balance->Give.end(),
                       [&](const ResourceStack& stack) { return stack.ResourceType == type; });
}

// An idle worker of the right type always qualifies. A busy one qualifies only if it is due within
// the window, is not promised to a parked task and is not blocked. The time limit is inclusive
// here, unlike in AllWorkersDueWithinPrediction: with a window of 2, a time of exactly 2 passes.
std::vector<IWorker*> TaskManager::CheckFreeWorkerAvailable(ITaskTarget& target,
                                                            const std::vector<IWorker*>& workers) const {
    const EWorkerType type = target.GetWorkerType();
    std::vector<IWorker*> result;
    result.reserve(workers.size());  // one allocation, not one per doubling
    for (IWorker* worker : workers) {
        if (worker == nullptr || worker->GetWorkerType() != type) continue;
        if (!IsBusy(*worker) || (!(worker->GetLastTimeCurrentTask() > _currentPredictionTime) &&
                                 !IsWorkerWaiting(*worker) && !worker->IsWorkerBlocked())) {
            result.push_back(worker);
        }
    }
    return result;
}

// The same rule as in the list version of CheckFreeWorkerAvailable, but without the blocked test
// for busy workers, so the two can differ for a blocked worker.
bool TaskManager::IsFreeForQuery(const IWorker& worker) const {
    return !IsBusy(worker) || (!(worker.GetLastTimeCurrentTask() > _currentPredictionTime) && !IsWorkerWaiting(worker));
}

// Returns a reference to a buffer owned by the manager, which the next call overwrites. Callers
// that need the list longer must copy it. Only workers of the Main sublevel are considered.
const std::vector<IWorker*>& TaskManager::CheckFreeWorkerAvailable(ITaskTarget& target) const {
    const EWorkerType type = target.GetWorkerType();
    _workerManager.CollectAllWorkers(ESubLevelType::Main, _queryWorkers);
    _freeWorkers.clear();
    for (IWorker* worker : _queryWorkers) {
        if (worker->GetWorkerType() == type && IsFreeForQuery(*worker)) _freeWorkers.push_back(worker);
    }
    return _freeWorkers;
}

// Lists each type that has at least one free worker once, in the order in which the workers are
// met. It refills the shared query buffer, so a list read from there before the call is lost.
void TaskManager::CollectFreeWorkerTypes(std::vector<EWorkerType>& out) const {
    out.clear();
    _workerManager.CollectAllWorkers(ESubLevelType::Main, _queryWorkers);
    for (IWorker* worker : _queryWorkers) {
        const EWorkerType type = worker->GetWorkerType();
        // The type is asked first: it is cheaper than the worker's waiting-list scan.
        if (std::find(out.begin(), out.end(), type) != out.end()) continue;
        if (IsFreeForQuery(*worker)) out.push_back(type);
    }
}

// Counts idle workers only, for a push that starts its worker at once instead of queueing.
std::vector<IWorker*> TaskManager::CheckFreeWorkerAvailableWithoutPrediction(ITaskTarget& target) const {
    const EWorkerType type = target.GetWorkerType();
    std::vector<IWorker*> result;
    for (IWorker* worker : _workerManager.GetAllWorkers(ESubLevelType::Main)) {
        if (worker->GetWorkerType() == type && !IsBusy(*worker)) result.push_back(worker);
    }
    return result;
}

// Returns every worker of the type on the target's sublevel; there is no test for being busy or
// idle. Callers use it as the widest set when Multiclick mode allows queueing behind current work.
std::vector<IWorker*> TaskManager::GetBusyWorkersAvailableWithoutPrediction(ITaskTarget& target) const {
    const EWorkerType type = target.GetWorkerType();
    std::vector<IWorker*> result;
    for (IWorker* worker : _workerManager.GetAllWorkers(target.GetSubLevelType())) {
        if (worker->GetWorkerType() == type) result.push_back(worker);
    }
    return result;
}

std::vector<IWorker*> TaskManager::CheckPathAvailableWithPrediction(ITaskTarget& target,
                                                                    const std::vector<IWorker*>& workers) {
    return ReachableWithPrediction(target, workers, false);
}

bool TaskManager::CheckAnyPathAvailableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers) {
    return AnyReachableWithPrediction(target, workers);
}

// Answers yes or no with one graph query over all the workers' waypoints, and runs the slower
// per-worker search only when no way is open. The collected waypoints are kept between calls
// because many targets ask about the same workers.
bool TaskManager::AnyReachableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers) {
    // No worker reaches anything (the objects composed before their workers ask).
    if (workers.empty()) return false;
    const int from = TargetWayPoint(target);
    if (from < 0) return false;
    // In the tick the workers' waypoints stand for the frame: the main queue
    // asks this of many tasks over the same workers. Outside it they stand
    // while no transform moved, no worker's latest waypoint changed and the
    // graph's waypoints stayed put: every object's outline asks this over the
    // same workers on one task or worker event.
    // (The graph's positions are read only when no transform moved: reading
    // them after a move walks every waypoint.)
    const bool standing =
        _inTick ? _endsFrame == _frameStamp
                : _endsFrame == 0 && _endsTransforms == platform::engine::Transform::ChangeCounter() &&
                      _endsLatest == IAIMovementController::LatestWayPointChanges() && _endsPositions != 0 &&
                      _endsPositions == _pathGraph.GetPositionsVersion();
    // A different worker list also makes the kept waypoints useless, even if nothing has moved.
    if (!standing || _endsWorkers != workers) {
        _endsScratch.clear();
        for (IWorker* worker : workers) {
            const int to = WorkerWayPoint(*worker);
            // Workers without a known waypoint are left out, so this list can be shorter than the
            // worker list.
            if (to >= 0) _endsScratch.push_back(to);
        }
        // A stamp of 0 marks a list collected outside a tick. The frame stamp is above 0 during
        // one, so neither kind can be mistaken for the other.
        _endsFrame = _inTick ? _frameStamp : 0;
        _endsWorkers.assign(workers.begin(), workers.end());
        // Read after the look-ups, which refreshed the graph's positions; no
        // worker, no look-up: nothing to keep.
        _endsTransforms = platform::engine::Transform::ChangeCounter();
        _endsLatest = IAIMovementController::LatestWayPointChanges();
        // Set to 0 inside a tick, which the test above treats as not standing, so those waypoints
        // are not reused once the tick is over.
        _endsPositions = !_inTick && !workers.empty() ? _pathGraph.GetPositionsVersion() : 0;
    }
    if (_pathGraph.IsAnyPathOk(from, _endsScratch)) return true;
    // Without an open way, only a blocker that a task clears soon lets a worker through.
    if (!HasOpenTask()) return false;
    return !ReachableWithPrediction(target, workers, true).empty();
}

// Sorts workers by path status: an open path is accepted, a missing one rejected, and a blocked
// one accepted only if the first blocker is about to be cleared by an open task. With firstOnly
// the search ends at the first accepted worker, which is enough for a yes or no.
std::vector<IWorker*> TaskManager::ReachableWithPrediction(ITaskTarget& target, const std::vector<IWorker*>& workers,
                                                           bool firstOnly) {
    std::vector<IWorker*> result;
    const int from = TargetWayPoint(target);
    if (from < 0) return result;
    for (IWorker* worker : workers) {
        if (firstOnly && !result.empty()) break;
        const int to = WorkerWayPoint(*worker);
        if (to < 0) continue;
        const Path::EPathStatus status = _pathGraph.GetPathStatus(from, to);
        if (status == Path::EPathStatus::NotFound) continue;
        if (status == Path::EPathStatus::Ok) {
            result.push_back(worker);
            continue;
        }
        // No queued task is open, so nothing can be clearing the way and the full path search
        // would be wasted.
        if (!HasOpenTask()) continue;
        const PathPtr path = _pathGraph.SearchPath(from, to, false);
        if (path == nullptr || path->PathStatus != Path::EPathStatus::Blocked) continue;
        platform::engine::SceneObject* blocker = FirstPathBlocker(*path);
        // The component can be used directly because FirstPathBlocker returns only objects that
        // have one.
        if (blocker == nullptr || !blocker->GetComponent<IPathBlockedProvider>()->IsPathWillUnblocked()) continue;
        const TaskPtr clearing = FirstTaskOnObject(blocker, true);
        if (clearing == nullptr) continue;
        // In Multiclick mode it is enough that a task for the blocker is queued. In Normal mode
        // that task's workers must also be due within the window.
        if (_mode == ETaskManagerMode::Multiclick || AllWorkersDueWithinPrediction(*clearing)) {
            result.push_back(worker);
        }
    }
    return result;
}

// Asks about an object, usually a home building, instead of a worker. Unlike
// ReachableWithPrediction it also accepts an ended clearing task that is still listed, and it
// applies the prediction window in both modes.
bool TaskManager::CheckPathAvailableFromBuild(ITaskTarget& target, platform::engine::SceneObject* home) {
    const int from = TargetWayPoint(target);
    const int to = ObjectWayPoint(home);
    if (from < 0 || to < 0) return false;
    const PathPtr path = _pathGraph.SearchPath(from, to, false);
    if (path == nullptr || path->PathStatus == Path::EPathStatus::NotFound) return false;
    if (path->PathStatus == Path::EPathStatus::Ok) return true;
    platform::engine::SceneObject* blocker = FirstPathBlocker(*path);
    if (blocker == nullptr || !blocker->GetComponent<IPathBlockedProvider>()->IsPathWillUnblocked()) return false;
    const TaskPtr clearing = FirstTaskOnObject(blocker, false);
    return clearing != nullptr && AllWorkersDueWithinPrediction(*clearing);
}

// The helper returns either its input or the result buffer, and comparing addresses tells which.
// Without switching waypoints every worker is kept and the input is copied.
std::vector<IWorker*> TaskManager::CheckBlockedPathHome(ITaskTarget& target, const std::vector<IWorker*>& workers) {
    std::vector<IWorker*> result;
    const std::vector<IWorker*>& kept = KeepSafeHomePaths(target, workers, result);
    if (&kept == &workers) return workers;
    return result;
}

// Filters only for targets that supply switching-building waypoints. A worker is kept if each of
// those points has an open path to where the worker stands. The returned reference may be the
// input list itself, so it lives no longer than that list, and out must be a separate vector
// because it is cleared first.
const std::vector<IWorker*>& TaskManager::KeepSafeHomePaths(ITaskTarget& target, const std::vector<IWorker*>& workers,
                                                            std::vector<IWorker*>& out) {
    out.clear();
    if (!TaskTargetQueries::GetSwitchingBuildingWayPoints(target, _homePoints)) return workers;
    for (IWorker* worker : workers) {
        const int to = WorkerWayPoint(*worker);
        if (to < 0) continue;
        // An empty list of points keeps nobody, instead of letting the loop below pass everyone by
        // default.
        bool allOk = !_homePoints.empty();
        for (WayPoint* point : _homePoints) {
            const int from = point != nullptr ? _pathGraph.GetWayPointIndex(point) : -1;
            if (from < 0 || _pathGraph.GetPathStatus(from, to) != Path::EPathStatus::Ok) {
                allOk = false;
                break;
            }
        }
        if (allOk) out.push_back(worker);
    }
    return out;
}

// Needs an open path right now; a blocker that will soon be cleared does not count. An unknown
// waypoint on either side also gives false.
bool TaskManager::CheckPathAvailable(ITaskTarget& target, IWorker* worker) {
    if (worker == nullptr) return false;
    const int from = TargetWayPoint(target);
    const int to = WorkerWayPoint(*worker);
    return from >= 0 && to >= 0 && _pathGraph.IsPathOk(from, to);
}

bool TaskManager::CheckPathAvailable(ITaskTarget& target) { return CheckWorkerPathHomeAvailable(target); }

// Tests the way from the target to the building of its worker type on the Main sublevel, not to
// any worker. OnPathChanged uses it to find waiting tasks that have been cut off.
bool TaskManager::CheckWorkerPathHomeAvailable(ITaskTarget& target) {
    const int from = TargetWayPoint(target);
    const int to = HomeWayPoint(target.GetWorkerType(), ESubLevelType::Main);
    return from >= 0 && to >= 0 && _pathGraph.IsPathOk(from, to);
}

// Differs from CheckWorkerPathHomeAvailable only in using the target's own sublevel to find the
// building.
bool TaskManager::CheckWorkerPathAvailable(ITaskTarget& target) {
    const int from = TargetWayPoint(target);
    const int to = HomeWayPoint(target.GetWorkerType(), target.GetSubLevelType());
    return from >= 0 && to >= 0 && _pathGraph.IsPathOk(from, to);
}

// For callers that already have a waypoint index. The target supplies only the worker type, and a
// negative index gives false.
bool TaskManager::CheckPathAvailable(ITaskTarget& target, int point) {
    const int to = HomeWayPoint(target.GetWorkerType(), ESubLevelType::Main);
    return point >= 0 && to >= 0 && _pathGraph.IsPathOk(point, to);
}

// Keeps the workers with an open path at this moment. The variant with prediction also accepts a
// path whose blocker is being cleared.
std::vector<IWorker*> TaskManager::CheckPathAvailable(ITaskTarget& target, const std::vector<IWorker*>& workers) {
    std::vector<IWorker*> result;
    const int from = TargetWayPoint(target);
    if (from < 0) return result;
    for (IWorker* worker : workers) {
        const int to = WorkerWayPoint(*worker);
        if (to < 0) continue;
        if (_pathGraph.GetPathStatus(from, to) == Path::EPathStatus::Ok) result.push_back(worker);
    }
    return result;
}

// Finds a path to show to the player after a failed push. It stays silent when there is no such
// worker, when a waypoint is unknown, or when the path is not actually blocked.
void TaskManager::ReportBlockedWayToNearestWorker(ITaskTarget& target, bool anyNearest) {
    const platform::engine::Vector3 position = PositionOf(target);
    IWorker* nearest = anyNearest ? _workerManager.GetAnyNearestWorker(target.GetWorkerType(), position)
                                  : _workerManager.GetNearestWorker(target.GetWorkerType(), position);
    if (nearest == nullptr) return;
    const int from = TargetWayPoint(target);
    int to = -1;
    if (auto* facade = dynamic_cast<IAIFacade*>(nearest)) {
        if (WayPoint* latest = facade->GetMovementController().GetLatestWayPoint()) {
            to = _pathGraph.GetWayPointIndex(latest);
        }
    }
    // Used when the worker has no movement controller, no latest waypoint, or one that the graph
    // has no index for.
    if (to < 0) {
        WayPoint* point = _pathGraph.GetWorkerWayPoint(nearest->GetGameObject());
        to = point != nullptr ? _pathGraph.GetWayPointIndex(point) : -1;
    }
    if (from < 0 || to < 0) return;
    PathPtr path = _pathGraph.SearchPath(from, to, false);
    if (path != nullptr && path->PathStatus == Path::EPathStatus::Blocked) {
        _signalBus.Fire(TaskCreationFailedPathBlockedSignal{&target, std::move(path)});
    }
}

// Reports the path to the home building. Unlike the report for the nearest worker, it passes on
// the search result without testing its status.
void TaskManager::ReportBlockedWayHome(ITaskTarget& target) {
    const int to = HomeWayPoint(target.GetWorkerType(), ESubLevelType::Main);
    const int from = TargetWayPoint(target);
    if (from < 0 || to < 0) return;
    _signalBus.Fire(TaskCreationFailedPathBlockedSignal{&target, _pathGraph.SearchPath(from, to, false)});
}

// False for a worker that already has the movement boost, and for one whose current task will
// bring an energy drink. A task that is Done no longer counts against its worker.
bool TaskManager::PassesEnergyDrinkRule(IWorker& worker) const {
    for (const WorkerSpeedMultiplier& multiplier : worker.GetAllSpeedMultipliers()) {
        if (multiplier.type == WorkerSpeedMultiplierType::Movement && multiplier.id == kEnergyDrinkMultiplier) {
            return false;
        }
    }
    const std::shared_ptr<Task> task = worker.GetCurrentTask();
    if (task == nullptr || task->GetStatus() == ETaskStatus::Done) return true;
    ITaskTarget* target = task->FindTarget();
    return target == nullptr || !CheckOnResourceType(*target, EResourceType::EnergyDrink);
}

// Checks run in a fixed order and the first failure decides which signal is sent: duplicate and
// light fail silently, then worker type, free workers, paths and finally resources. Nothing is
// reserved or paid here, so a true result holds only as long as the state does not change.
bool TaskManager::CheckAbilityCreateTask(ITaskTarget& target) {
    if (!CheckTaskNotDuplicated(target)) return false;
    if (!TaskTargetQueries::IsLightAvailable(target)) return false;
    const bool givesEnergyDrink = CheckOnResourceType(target, EResourceType::EnergyDrink);
    // A level without any worker of the type says so, rather than "not enough free workers".
    if (!CheckWorkerTypeAvailable(target)) {
        _signalBus.Fire(TaskCreationFailedNotEnoughWorkersSignal{&target, target.GetWorkerType()});
        return false;
    }
    // A negative worker count is raised to 0 first, since converting it to an unsigned size would
    // give a huge number that no candidate list could reach.
    const auto needed = static_cast<std::size_t>(std::max(0, target.GetWorkerCount()));
    // Into the kept buffer: nothing below reads it before the filter is done.
    _workerManager.CollectAllWorkers(target.GetSubLevelType(), _queryWorkers);
    std::vector<IWorker*> candidates = CheckFreeWorkerAvailable(target, _queryWorkers);
    // When too few workers are free, Multiclick mode takes every worker of the type, because the
    // task may wait in the queue for a busy one.
    if (IsMulticlickTask(target) && candidates.size() < needed) {
        candidates = GetBusyWorkersAvailableWithoutPrediction(target);
    }
    if (givesEnergyDrink) {
        // Prefer workers not already on energy drinks; when every one is, the
        // tap still goes through the worker, path and resource checks.
        std::vector<IWorker*> fresh;
        for (IWorker* worker : candidates) {
            if (PassesEnergyDrinkRule(*worker)) fresh.push_back(worker);
        }
        if (!fresh.empty()) candidates = std::move(fresh);
    }
    if (candidates.size() < needed) {
        _signalBus.Fire(TaskCreationFailedNotEnoughFreeWorkersSignal{&target, target.GetWorkerType()});
        return false;
    }
    if (TaskTargetQueries::IsCheckPathToTarget(target)) {
        const std::vector<IWorker*> reachable = CheckPathAvailableWithPrediction(target, candidates);
        if (reachable.empty()) {
            ReportBlockedWayToNearestWorker(target, IsMulticlickTask(target));
            return false;
        }
        // One reachable worker is enough for the first test, but this one needs the full count.
        // With 2 needed and 3 reachable, a single worker left by the filter fails the push and
        // reports the way home.
        if (CheckBlockedPathHome(target, reachable).size() < needed) {
            ReportBlockedWayHome(target);
            return false;
        }
    }
    if (CheckRequireResourcesWithPrediction(target)) return true;
    _signalBus.Fire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
    return false;
}

// ---- pushes ----

bool TaskManager::TryPushTask(ITaskTarget& target, ETaskPriority priority, bool ignoreCancel) {
    // A target with its own check replaces the whole standard check, so that check must cover
    // duplicates, paths and cost as far as the target needs them.
    const bool ownCheck = TaskTargetQueries::IsCheckCustomAbilityCreateTask(target);
    if (!(ownCheck ? TaskTargetQueries::CheckCustomAbilityCreateTask(target) : CheckAbilityCreateTask(target))) {
        return false;
    }
    TaskPtr task = MakeTask(target, priority, ignoreCancel, ETaskType::Sync);
    if (IsMulticlickTask(target)) {
        // Counted resources that are still on their way are paid once they are in stock.
        const bool paid = TryPay(task, task->GetBorrowedResources());
        // The stored flag decides whether PayIfOwing announces the borrowing later. Targets with
        // their own check are not announced, now or then.
        if (!paid) _owing.emplace(task.get(), !ownCheck);
        CreateCancelCommand(target, nullptr, task);
        if (paid && !ownCheck) _signalBus.Fire(TaskResourcesBorrowedSignal{task});
    }
    if (priority == ETaskPriority::High) {
        // High priority goes to the front and is therefore looked at first in the next tick. Among
        // several, the one pushed last comes first.
        _tasks.insert(_tasks.begin(), task);
    } else {
        _tasks.push_back(task);
    }
    // Each insertion into and removal from the main queue needs a matching IndexQueued call.
    // Without this one, CheckTaskNotDuplicated would skip its scan and let a second task through
    // for the same target.
    IndexQueued(*task, 1);
    _signalBus.Fire(TaskCreatedSignal{task});
    return true;
}

// Adds one worker per call, either to the target's existing task or to a new one, and starts that
// worker immediately. A target that needs three workers therefore takes three successful calls,
// after which the call returns false.
bool TaskManager::TryPushManyWorkerTask(ITaskTarget& target) {
    const TaskPtr existing = GetManyWorkerTask(target);
    if (existing != nullptr && existing->GetAssignedWorkersCount() >= target.GetWorkerCount()) return false;
    if (target.GetHandleType() != EHandleType::Tap) return false;
    const EWorkerType type = target.GetWorkerType();
    if (!CheckWorkerTypeAvailable(target)) {
        _signalBus.Fire(TaskCreationFailedNotEnoughWorkersSignal{&target, type});
        return false;
    }
    // The worker runs as soon as the push succeeds, so one that is merely due soon is not accepted
    // here.
    std::vector<IWorker*> candidates = CheckFreeWorkerAvailableWithoutPrediction(target);
    if (candidates.empty() && IsMulticlickTask(target)) candidates = GetBusyWorkersAvailableWithoutPrediction(target);
    if (candidates.empty()) {
        _signalBus.Fire(TaskCreationFailedNotEnoughFreeWorkersSignal{&target, type});
        return false;
    }
    const std::vector<IWorker*> reachable = CheckPathAvailableWithPrediction(target, candidates);
    if (reachable.empty()) {
        ReportBlockedWayToNearestWorker(target, false);
        return false;
    }
    const std::vector<IWorker*> homeSafe = CheckBlockedPathHome(target, reachable);
    if (homeSafe.empty()) {
        ReportBlockedWayHome(target);
        return false;
    }
    IWorker* worker = nullptr;
    TaskPtr task = existing;
    if (existing != nullptr) {
        // Joining an existing task costs nothing more, so this branch has no resource check and
        // does not go through StartWork.
        worker = _workerManager.GetPriorityWorker(type, 0.0f, existing->FindTarget(), homeSafe);
        if (worker == nullptr) return false;
        existing->AssignWorker(*worker);
        worker->RunTask(existing);
    } else {
        // The cost leaves the stock as the first worker starts, so it must be there now.
        if (!CheckRequireResourcesWithPrediction(target) || !CheckRequireResources(target)) {
            _signalBus.Fire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
            return false;
        }
        task = MakeTask(target, ETaskPriority::Low, false, ETaskType::Async);
        worker = _workerManager.GetPriorityWorker(type, 0.0f, &target, homeSafe);
        if (worker == nullptr) {
            task->SetStatus(ETaskStatus::Cancelled);
            _signalBus.Fire(TaskRemovedSignal{task});
            return false;
        }
        // In Normal mode this also takes the payment, as the task has no worker yet.
        StartWork(task, *worker);
        _manyWorkerTasks.push_back(task);
        _signalBus.Fire(TaskCreatedSignal{task});
        // A new task has no recorded debt, so FirstWorkerAssigned took nothing in Multiclick mode
        // and the payment is made here.
        if (_mode == ETaskManagerMode::Multiclick) TryPay(task, task->GetBorrowedResources());
    }
    // Each worker added gets a command of its own, tied to that worker and the shared task.
    CreateCancelCommand(target, worker, task);
    return true;
}

// For targets that need no worker: only duplicates in the main queue and waiting list and the
// present stock are checked. Nothing is paid yet; the fast pass does that when it starts the task.
bool TaskManager::TryPushFastTask(ITaskTarget& target) {
    if (!CheckTaskNotDuplicated(target)) return false;
    if (!CheckRequireResources(target)) {
        _signalBus.Fire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
        return false;
    }
    TaskPtr task = MakeTask(target, ETaskPriority::Low, false, ETaskType::Sync);
    _fastTasks.push_back(task);
    _signalBus.Fire(TaskCreatedSignal{task});
    return true;
}

// Starts the given worker on a drag-and-drop target. All checks come before the worker's present
// task is touched, so a refused drop leaves that work running.
bool TaskManager::TryPushDropTask(ITaskTarget& target, IWorker& worker) {
    if (dynamic_cast<IDroppableTarget*>(&target) == nullptr || target.GetHandleType() != EHandleType::DragAndDrop) {
        return false;
    }
    if (!TaskTargetQueries::IsInteractable(target)) return false;
    if (auto* holder = dynamic_cast<IWorkerHandlerProvider*>(&target)) {
        // A target that already holds its full number of workers takes no more.
        if (holder->GetCurrentWorkerCount() >= target.GetWorkerCount()) return false;
    }
    if (worker.GetWorkerType() != target.GetWorkerType()) return false;

    platform::engine::SceneObject* homeBuilding = HomeObject(worker.GetWorkerType(), ESubLevelType::Main);
    platform::engine::SceneObject* home = homeBuilding;
    const std::shared_ptr<Task> current = worker.GetCurrentTask();
    // The path is tested from where the worker is engaged: an idle worker counts as being at its
    // home building, a busy one as being at its current target. If that target has no object, the
    // start is null and the path check fails.
    if (IsBusy(worker) && current != nullptr) {
        ITaskTarget* working = current->FindTarget();
        home = working != nullptr ? working->GetGameObject() : nullptr;
    }
    if (!CheckPathAvailableFromBuild(target, home)) {
        if (homeBuilding == nullptr) return false;
        const int from = TargetWayPoint(target);
        const int to = home != nullptr ? _pathGraph.GetWayPointIndex(home) : -1;
        if (from >= 0 && to >= 0) {
            _signalBus.Fire(TaskCreationFailedPathBlockedSignal{&target, _pathGraph.SearchPath(from, to, false)});
        }
        return false;
    }
    // In Normal mode the drop pays at once; it must not take the stock below zero.
    if (_mode == ETaskManagerMode::Normal && !CheckRequireResources(target)) {
        _signalBus.Fire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
        return false;
    }
    if (IsBusy(worker)) {
        // The old task ends as Done, not Cancelled, so Forget does not refund its cost. The worker
        // is released only after that.
        if (current != nullptr) SetTaskStatus(current, ETaskStatus::Done);
        worker.CancelTask();
    }
    TaskPtr task = MakeTask(target, ETaskPriority::Low, false, ETaskType::Sync);
    StartWork(task, worker);
    // Dropped tasks are kept with the many-worker tasks, since their worker is already assigned.
    // The main queue pass never sees them, and Pass4ManyWorkerTasks removes them.
    _manyWorkerTasks.push_back(task);
    _signalBus.Fire(TaskCreatedSignal{task});
    CreateCancelCommand(target, &worker, task);
    return true;
}

// Picks a worker for a drop when none was given. Free workers come first; if there are none,
// workers of the type that are engaged on another target are considered.
bool TaskManager::TryPushRedropTask(ITaskTarget& target) {
    std::vector<IWorker*> candidates = CheckFreeWorkerAvailable(target, _workerManager.GetAllWorkers(ESubLevelType::Main));
    if (candidates.empty()) {
        for (IWorker* worker : _workerManager.GetAllWorkers(ESubLevelType::Main)) {
            if (worker->GetWorkerType() != target.GetWorkerType()) continue;
            const std::shared_ptr<Task> current = worker->GetCurrentTask();
            if (current != nullptr && !IsSameTarget(*current, target)) candidates.push_back(worker);
        }
    }
    if (candidates.empty()) return false;
    // Nearest by path first; equal lengths keep their order.
    const platform::engine::Vector3 position = PositionOf(target);
    std::vector<std::pair<float, IWorker*>> byLength;
    byLength.reserve(candidates.size());
    for (IWorker* worker : candidates) {
        const PathPtr path = _pathGraph.SearchPath(position, worker->GetGameObject().transform().position(), false);
        // Workers without a path get the largest float and sort to the end. Lengths of 4, none and
        // 2 give the order 2, 4, none.
        byLength.emplace_back(path != nullptr ? path->Length() : std::numeric_limits<float>::max(), worker);
    }
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only the nearest candidate is tried; if the drop refuses it, the next one is not attempted.
    return TryPushDropTask(target, *byLength.front().second);
}

// ---- status, priority, queries ----

void TaskManager::SetTaskStatus(const TaskPtr& task, ETaskStatus status) {
    // An ended task was announced for the last time as it ended.
    if (task->IsEnded()) return;
    // Stored before the signal goes out, so a listener that reads the task already sees the new
    // status.
    task->SetStatus(status);
    _signalBus.Fire(TaskStatusChangedSignal{task, status});
}

// Only a change to High moves the task. Lowering the priority leaves its place in the queue as it
// is.
void TaskManager::SetTaskPriority(const TaskPtr& task, ETaskPriority priority) {
    task->SetPriority(priority);
    if (priority != ETaskPriority::High) return;
    // A parked task leaves the waiting list, so that it stands in one list only.
    const auto waiting = std::find_if(_waitingTasks.begin(), _waitingTasks.end(),
                                      [&](const WaitingEntry& entry) { return entry.second == task; });
    if (waiting != _waitingTasks.end()) _waitingTasks.erase(waiting);
    const auto queued = std::find(_tasks.begin(), _tasks.end(), task);
    if (queued != _tasks.end()) {
        _tasks.erase(queued);
        IndexQueued(*task, -1);
    }
    // The task goes to the front even if it was found in neither list, so callers should pass only
    // tasks that belong in the main queue.
    _tasks.insert(_tasks.begin(), task);
    IndexQueued(*task, 1);
}

// The main queue takes precedence over the waiting list. Fast and many-worker tasks are not found
// this way; GetManyWorkerTask covers the latter.
TaskManager::TaskPtr TaskManager::GetTaskForTarget(const ITaskTarget& target) const {
    for (const TaskPtr& task : _tasks) {
        if (task->IsMainTarget(target)) return task;
    }
    for (const WaitingEntry& entry : _waitingTasks) {
        if (entry.second->IsMainTarget(target)) return entry.second;
    }
    return nullptr;
}

TaskManager::TaskPtr TaskManager::GetTaskForWorker(const IWorker& worker) const {
    const auto has = [&](const TaskPtr& task) { return task->HasAssignedWorker(worker); };
    for (const TaskPtr& task : _tasks) {
        if (has(task)) return task;
    }
    for (const WaitingEntry& entry : _waitingTasks) {
        if (has(entry.second)) return entry.second;
    }
    return nullptr;
}

TaskManager::TaskPtr TaskManager::GetManyWorkerTask(const ITaskTarget& target) const {
    for (const TaskPtr& task : _manyWorkerTasks) {
        if (IsSameTarget(*task, target)) return task;
    }
    return nullptr;
}

// Returns a copy that stays valid while the lists change. Parked and fast tasks are not included.
std::vector<TaskManager::TaskPtr> TaskManager::GetCurrentTasks() const {
    std::vector<TaskPtr> tasks = _tasks;
    tasks.insert(tasks.end(), _manyWorkerTasks.begin(), _manyWorkerTasks.end());
    return tasks;
}

// Queued tasks count unless they are Finished or WaitingCancel, while any many-worker entry counts
// whatever its status. Parked and fast tasks are not considered.
bool TaskManager::IsHaveAnyRunningTasks() const {
    for (const TaskPtr& task : _tasks) {
        if (task->GetStatus() != ETaskStatus::Finished && task->GetStatus() != ETaskStatus::WaitingCancel) return true;
    }
    return !_manyWorkerTasks.empty();
}

// ---- cancelling ----

bool TaskManager::TryCancelTask(ITaskTarget& target, bool /*checkTime*/) {
    // True means the request was handled, not that a task was cancelled: a target that holds work
    // in progress but has no worker also returns true.
    if (!_allowCancel) return false;
    const TaskPtr task = GetTaskForTarget(target);
    if (task != nullptr && task->IsIgnoreCancel()) return false;
    if (TaskTargetQueries::HoldsWorkerInProgress(target)) {
        // A reference cast throws std::bad_cast on a mismatch, so HoldsWorkerInProgress may be
        // true only for targets that implement IWorkerHandlerProvider.
        IWorker* worker = dynamic_cast<IWorkerHandlerProvider&>(target).GetWorker();
        if (worker == nullptr) return true;
        // The worker is taken off the task before it is stopped. The task itself keeps its status
        // and payment, because only this worker's part is being cancelled.
        if (const std::shared_ptr<Task> current = worker->GetCurrentTask()) current->TryDeleteAssignedWorker(*worker);
        worker->CancelTask();
        _signalBus.Fire(fx::CancelTaskSignal{worker});
        return true;
    }
    if (task == nullptr || task->GetPriority() == ETaskPriority::High) return false;
    if (task->GetStatus() == ETaskStatus::Finished || task->GetStatus() == ETaskStatus::Done) return false;
    // The payment goes back at once. The later Forget in the tick finds no ledger entry, so the
    // cost is not returned twice.
    Refund(*task);
    SetTaskStatus(task, ETaskStatus::Cancelled);
    if (_mode == ETaskManagerMode::Multiclick) {
        // Work that nobody can reach any more goes too.
        const auto unreachable = [&](const TaskPtr& other) {
            ITaskTarget* otherTarget = other->FindTarget();
            if (other->GetStatus() == ETaskStatus::Cancelled || otherTarget == nullptr) return false;
            return !AnyReachableWithPrediction(*otherTarget, GetBusyWorkersAvailableWithoutPrediction(*otherTarget));
        };
        // Works on copies, because the nested cancels fire signals whose listeners may change the
        // lists.
        const std::vector<WaitingEntry> waiting = _waitingTasks;
        for (const WaitingEntry& entry : waiting) {
            if (unreachable(entry.second)) {
                // One nested cancel is enough, since it runs the same search itself. If A clears
                // the way to B and B the way to C, cancelling A cancels B, and that call in turn
                // finds C. Tasks already cancelled are skipped, so the chain comes to an end.
                TryCancelTask(*entry.second->FindTarget(), false);
                break;
            }
        }
        const std::vector<TaskPtr> queued = _tasks;
        for (const TaskPtr& other : queued) {
            if (unreachable(other)) {
                TryCancelTask(*other->FindTarget(), false);
                break;
            }
        }
    }
    const std::vector<IWorker*> workers = task->GetAssignedWorkers();
    for (IWorker* worker : workers) {
        worker->CancelTask();
        _signalBus.Fire(fx::CancelTaskSignal{worker});
    }
    // The task stays in its list with status Cancelled; the next tick removes it and fires the
    // removal signal.
    task->ClearAssignedWorkers();
    return true;
}

void TaskManager::OnPathChanged() {
    // A new stamp makes the waypoints remembered for this frame invalid, so a path change in the
    // middle of a tick is seen by the checks that follow.
    ++_frameStamp;
    // A graph that keeps no attachment versions gives no other sign of a change.
    if (_pathGraph.GetAttachmentVersion(nullptr) == 0) _targetWayPoints.clear();
    // Refunds fire stock signals whose listeners may push tasks.
    const std::vector<WaitingEntry> waiting = _waitingTasks;
    // Only parked tasks are examined. Those whose target has lost its open way home are cancelled
    // here and removed by Pass2WaitingList.
    for (const WaitingEntry& entry : waiting) {
        const TaskPtr& task = entry.second;
        if (!IsAssignable(task->GetStatus())) continue;
        ITaskTarget* target = task->FindTarget();
        if (target == nullptr || CheckWorkerPathHomeAvailable(*target)) continue;
        // Set before the refund, so listeners of the stock change already see the task as
        // cancelled.
        task->SetStatus(ETaskStatus::Cancelled);
        Refund(*task);
    }
}

// ---- tick ----

void TaskManager::Tick() {
    // Outside gameplay nothing is handed out or removed, so ended tasks stay listed until play
    // resumes.
    if (_gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    // Within one frame's passes nobody walks: waypoints are looked up once.
    ++_frameStamp;
    // Runs before the passes, so that they start without tasks whose targets have gone. Targets
    // lost during the passes are caught by each pass's own FindTarget test.
    EndTasksOfGoneTargets();
    _inTick = true;
    try {
        Pass1MainQueue();
        Pass2WaitingList();
        Pass3FastTasks();
        Pass4ManyWorkerTasks();
    } catch (...) {
        // Without this reset, an exception would leave the flag set and later calls outside a tick
        // would treat this frame's waypoints as current.
        _inTick = false;
        throw;
    }
    _inTick = false;
}

// Goes through the queue from the front and gives each task at most one worker, so a task needing
// two gets its second in a later tick. Several tasks can start in one pass, but the pass ends as
// soon as a task is parked or removed, because the positions in the list have then shifted.
void TaskManager::Pass1MainQueue() {
    // The choices of one pass read the workers as they stand since this
    // pass last changed one (see ITaskWorkers::HoldWorkerFacts).
    struct Hold {
        ITaskWorkers& workers;
        // The facts are frozen only while this object lives. Its scope closes before StartWork,
        // which changes a worker and would otherwise leave the next choice reading old data; the
        // destructor also releases them if the choice throws.
        explicit Hold(ITaskWorkers& w) : workers(w) { workers.HoldWorkerFacts(true); }
        ~Hold() { workers.HoldWorkerFacts(false); }
    };
    _workerManager.ForgetWorkerFacts();
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        // A copy of the shared pointer keeps the task alive if a listener removes it from the
        // queue during this step.
        const TaskPtr task = _tasks[i];
        ITaskTarget* found = task->FindTarget();
        if (found == nullptr) {
            EndTask(task);
            return;
        }
        ITaskTarget& target = *found;
        IWorker* park = nullptr;
        if (IsAssignable(task->GetStatus()) && task->GetAssignedWorkersCount() < target.GetWorkerCount()) {
            _workerManager.CollectAllWorkers(target.GetSubLevelType(), _passWorkers);
            // Refers either to the full worker list or to the filtered buffer. Both are refilled
            // for the next task, so the reference must not outlive this iteration.
            const std::vector<IWorker*>& candidates = KeepSafeHomePaths(target, _passWorkers, _passCandidates);
            IWorker* worker = nullptr;
            const EWorkerType type = target.GetWorkerType();
            const bool multiclick = _mode == ETaskManagerMode::Multiclick && IsMulticlickAvailableForWorker(type);
            {
                const Hold hold(_workerManager);
                // Mostly every worker of the type is busy beyond the prediction: no choice to make.
                if (_workerManager.MayChooseAny(type, _currentPredictionTime)) {
                    // A multiclick task waits for a busy choice, whichever busy worker it is.
                    worker = multiclick ? _workerManager.GetPriorityOrAnyBusyWorker(type, _currentPredictionTime,
                                                                                    &target, candidates)
                                        : _workerManager.GetPriorityWorker(type, _currentPredictionTime, &target,
                                                                           candidates);
                }
            }
            if (multiclick) {
                // A busy choice, a closed path or an uncovered cost leaves the task where it is,
                // to be tried again next tick. Multiclick tasks are not parked here.
                if (worker != nullptr) {
                    if (!IsBusy(*worker) &&
                        (!TaskTargetQueries::IsCheckPathToTarget(target) || CheckPathAvailable(target, worker)) &&
                        IsPaidOrCanPay(task)) {
                        StartWork(task, *worker);
                        _workerManager.ForgetWorkerFacts();
                    }
                } else {
                    // No worker could be chosen. If the target can't be reached even with
                    // prediction, the task is cancelled, and the status test further down removes
                    // it in this same pass.
                    if (!AnyReachableWithPrediction(target, _passWorkers)) {
                        TryCancelTask(target, false);
                        _workerManager.ForgetWorkerFacts();
                    }
                }
            } else if (worker != nullptr) {
                const bool pathCheck = TaskTargetQueries::IsCheckPathToTarget(target);
                // Only the first worker brings the payment, so a task that already has one is not
                // held up by the stock.
                const bool cannotPay = task->GetAssignedWorkersCount() == 0 && !CoversCost(task);
                // The choice is good but can't start yet. Parking the task ties it to this worker,
                // which then counts as promised in the free-worker checks.
                if (cannotPay || (pathCheck && !CheckPathAvailable(target, worker)) || IsBusy(*worker)) {
                    park = worker;
                } else {
                    StartWork(task, *worker);
                    if (_mode == ETaskManagerMode::Normal) CreateCancelCommand(target, worker, task);
                    _workerManager.ForgetWorkerFacts();
                }
            }
        }
        if (park != nullptr) {
            // A worker can be promised to one parked task only. If it already is, the task keeps
            // its place in the queue; in both cases the pass ends, so the tasks behind it wait for
            // the next tick.
            if (!IsWorkerWaiting(*park)) {
                _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(i));
                IndexQueued(*task, -1);
                _waitingTasks.emplace_back(park, task);
            }
            return;
        }
        // Read again here, because the hand-out or the cancel above may have changed it.
        const ETaskStatus status = task->GetStatus();
        if (status == ETaskStatus::Cancelled || status == ETaskStatus::Done) {
            // Listeners of the hand-out may have moved the list (or ended the task with its target).
            if (EraseTask(_tasks, task)) {
                IndexQueued(*task, -1);
                Forget(*task);
                _signalBus.Fire(TaskRemovedSignal{task});
            }
            return;
        }
    }
}

// Serves parked tasks in the order they were parked and makes at most one change per tick, because
// each change shifts the list under the index.
void TaskManager::Pass2WaitingList() {
    for (std::size_t j = 0; j < _waitingTasks.size(); ++j) {
        IWorker* worker = _waitingTasks[j].first.Get();
        const TaskPtr task = _waitingTasks[j].second;
        if (task->FindTarget() == nullptr) {
            EndTask(task);
            return;
        }
        if (worker == nullptr) {
            // The chosen worker is gone: the task waits for another in the main queue.
            _waitingTasks.erase(_waitingTasks.begin() + static_cast<std::ptrdiff_t>(j));
            _tasks.push_back(task);
            IndexQueued(*task, 1);
            return;
        }
        const ETaskStatus status = task->GetStatus();
        if (status == ETaskStatus::Cancelled) {
            _waitingTasks.erase(_waitingTasks.begin() + static_cast<std::ptrdiff_t>(j));
            Forget(*task);
            _signalBus.Fire(TaskRemovedSignal{task});
            return;
        }
        // The task is neither cancelled nor ready for a worker, so it is left parked and the next
        // entry gets its turn.
        if (!IsAssignable(status)) continue;
        ITaskTarget& target = *task->FindTarget();
        const bool multiclick = IsMulticlickTask(target);
        const bool ready =
            multiclick ? IsPaidOrCanPay(task) : (task->GetAssignedWorkersCount() > 0 || CoversCost(task));
        const bool served = (ready && !IsBusy(*worker) && CheckPathAvailable(target, worker)) ||
                            // A drop target takes its worker whatever its state and path, once it can pay.
                            (target.GetHandleType() == EHandleType::DragAndDrop && IsPaidOrCanPay(task));
        if (!served) continue;
        StartWork(task, *worker);
        // Searched for again instead of using the index, since StartWork runs listeners that may
        // have changed the list.
        const auto entry = std::find_if(_waitingTasks.begin(), _waitingTasks.end(),
                                        [&](const WaitingEntry& waiting) { return waiting.second == task; });
        if (entry == _waitingTasks.end()) return;  // ended meanwhile, with its target
        _waitingTasks.erase(entry);
        // The started task returns to the back of the main queue, where it can receive further
        // workers and will be removed once it ends.
        _tasks.push_back(task);
        IndexQueued(*task, 1);
        if (!multiclick) CreateCancelCommand(target, worker, task);
        return;
    }
}

// Starts at most one fast task per tick. No worker is involved, yet the payment still goes through
// FirstWorkerAssigned, as the count of assigned workers is 0.
void TaskManager::Pass3FastTasks() {
    for (std::size_t k = 0; k < _fastTasks.size(); ++k) {
        const TaskPtr task = _fastTasks[k];
        if (task->GetStatus() != ETaskStatus::Pending) continue;
        ITaskTarget* target = task->FindTarget();
        if (target == nullptr) {
            EndTask(task);
            return;
        }
        // Normal mode pays as it starts: wait until the stock covers it.
        if (!IsPaidOrCanPay(task)) continue;
        FirstWorkerAssigned(task);
        // Its start is its whole work: done already should the start end the target.
        task->SetStatus(ETaskStatus::Done);
        TaskTargetQueries::OnInteractionStarted(*target);
        // The start may have ended the target, and the task with it.
        if (EraseTask(_fastTasks, task)) {
            Forget(*task);
            _signalBus.Fire(TaskRemovedSignal{task});
        }
        return;
    }
}

// Workers were assigned at the push, so only removal is left to do: one ended task per tick, with
// the refund decided by Forget.
void TaskManager::Pass4ManyWorkerTasks() {
    for (std::size_t k = 0; k < _manyWorkerTasks.size(); ++k) {
        const TaskPtr task = _manyWorkerTasks[k];
        const ETaskStatus status = task->GetStatus();
        if (status != ETaskStatus::Done && status != ETaskStatus::Cancelled) continue;
        _manyWorkerTasks.erase(_manyWorkerTasks.begin() + static_cast<std::ptrdiff_t>(k));
        Forget(*task);
        _signalBus.Fire(TaskRemovedSignal{task});
        return;
    }
}

// ---- targets that go ----

void TaskManager::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    // Destroyed objects that are not task targets fail the cast and are ignored.
    if (auto* target = dynamic_cast<ITaskTarget*>(signal.InteractableTarget)) EndTasksOfTarget(*target);
}

void TaskManager::EndTasksOfTarget(ITaskTarget& target) {
    if (_disposed) return;
    std::vector<TaskPtr> ending;
    const auto collect = [&](const TaskPtr& task) {
        // A task may stand in more than one list, so it is collected only once.
        if (task->IsMainTarget(target) && std::find(ending.begin(), ending.end(), task) == ending.end()) {
            ending.push_back(task);
        }
    };
    for (const TaskPtr& task : _tasks) collect(task);
    for (const WaitingEntry& entry : _waitingTasks) collect(entry.second);
    for (const TaskPtr& task : _fastTasks) collect(task);
    for (const TaskPtr& task : _manyWorkerTasks) collect(task);
    // Each end fires signals whose listeners may push, cancel or end others.
    for (const TaskPtr& task : ending) EndTask(task);
}

// Finds tasks whose target went without a destroyed signal. A task collected twice does no harm,
// because EndTask ignores one that has already ended.
void TaskManager::EndTasksOfGoneTargets() {
    const auto gone = [](const TaskPtr& task) { return task->IsTargetGone(); };
    std::vector<TaskPtr> ending;
    for (const TaskPtr& task : _tasks) {
        if (gone(task)) ending.push_back(task);
    }
    for (const WaitingEntry& entry : _waitingTasks) {
        if (gone(entry.second)) ending.push_back(entry.second);
    }
    for (const TaskPtr& task : _fastTasks) {
        if (gone(task)) ending.push_back(task);
    }
    for (const TaskPtr& task : _manyWorkerTasks) {
        if (gone(task)) ending.push_back(task);
    }
    for (const TaskPtr& task : ending) EndTask(task);
}

// The result tells the caller whether the task was still listed, and so whether its removal has
// yet to be announced.
bool TaskManager::EraseTask(std::vector<TaskPtr>& list, const TaskPtr& task) {
    const auto it = std::find(list.begin(), list.end(), task);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool TaskManager::Unlist(const TaskPtr& task) {
    bool listed = EraseTask(_tasks, task);
    if (listed) IndexQueued(*task, -1);
    // The erase stands on the left of the "or" on purpose. The other way round, a task already
    // found in one list would skip the search and stay in the next.
    listed = EraseTask(_fastTasks, task) || listed;
    listed = EraseTask(_manyWorkerTasks, task) || listed;
    const auto waiting = std::find_if(_waitingTasks.begin(), _waitingTasks.end(),
                                      [&](const WaitingEntry& entry) { return entry.second == task; });
    if (waiting != _waitingTasks.end()) {
        _waitingTasks.erase(waiting);
        listed = true;
    }
    return listed;
}

// Ends a task at once, outside the normal removal in the passes. The status decides the outcome:
// an ended task is only cleaned up, one whose work began ends as Done with its cost spent, and one
// not yet begun ends as Cancelled with its workers stopped.
void TaskManager::EndTask(const TaskPtr& task) {
    if (task->IsEnded()) return;
    const ETaskStatus status = task->GetStatus();
    // Taken off the lists before any signal is fired, so listeners no longer find the task there.
    // Whether it was listed is remembered for the removal signal at the end.
    const bool listed = Unlist(task);
    if (status == ETaskStatus::Cancelled || status == ETaskStatus::Done) {
        // Ended already; only its removal was still to come.
        Forget(*task);
        task->End(status);
    } else if (HasRun(status)) {
        // The work was done or is in hand: it counts, and its workers carry on
        // (a worker with the goods still delivers them).
        Forget(*task);
        task->End(ETaskStatus::Done);
        _signalBus.Fire(TaskStatusChangedSignal{task, ETaskStatus::Done});
    } else {
        // Not run: what it paid comes back (not for a cancel already under way),
        // and its workers stop.
        if (status == ETaskStatus::WaitingCancel) _paid.erase(task.get());
        Refund(*task);
        Forget(*task);
        // Ended before the signals below, so a listener calling SetTaskStatus on this task has no
        // effect.
        task->End(ETaskStatus::Cancelled);
        // Copied before the assignment is cleared, as the loop below still has to stop these
        // workers.
        const std::vector<IWorker*> workers = task->GetAssignedWorkers();
        task->ClearAssignedWorkers();
        _signalBus.Fire(TaskStatusChangedSignal{task, ETaskStatus::Cancelled});
        for (IWorker* worker : workers) {
            // A worker that has meanwhile moved on to another task must not have that one
            // cancelled.
            if (worker->GetCurrentTask() != task) continue;
            worker->CancelTask();
            _signalBus.Fire(fx::CancelTaskSignal{worker});
        }
    }
    // Fired last and only if a list still held the task, so a removal that was already announced
    // is not repeated.
    if (listed) _signalBus.Fire(TaskRemovedSignal{task});
}

}  // namespace level
