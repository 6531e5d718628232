/*
 * Keeps the list of registered workers, answers counts and lookups over it, and picks the worker
 * to send to a target. The choice runs through Choose, which gathers the target's facts once into
 * a ChoiceContext and then asks ExpectedTime about each candidate. That estimate adds the travel
 * time to whatever is left of the worker's current task. Several answers are cached and checked
 * against version counters: the registry version, the facts generation and the sub-level change
 * count. Held times and nearest waypoints are stored in the workers' own memos, stamped with this
 * manager's owner id.
 */
#include "level/workers/manager/WorkerManager.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/tasks/records/EWorkerStateExtention.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/meta/CachedCast.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <typeinfo>

namespace level {

using platform::meta::CachedCast;

namespace {
constexpr float kLargest = std::numeric_limits<float>::max();
const char* const kEnergyDrink = "meta.energy_drink";

// Narrower than "not Busy": a Waiting worker is not idle here, though GetFreeWorker would return
// it.
bool IsIdle(EWorkerState state) { return state == EWorkerState::InBuilding || state == EWorkerState::Free; }

bool HasEnergyDrink(IWorker& worker) {
    for (const WorkerSpeedMultiplier& m : worker.GetAllSpeedMultipliers()) {
        if (m.type == WorkerSpeedMultiplierType::Movement && m.id == kEnergyDrink) return true;
    }
    return false;
}
}  // namespace

WorkerManager::WorkerManager(WorkerFromPrefabFactory& workerFromPrefabFactory, IPathGraph& pathGraph,
                             platform::signals::SignalBus& signalBus)
    : _workerFromPrefabFactory(workerFromPrefabFactory), _pathGraph(pathGraph), _signalBus(signalBus) {}

void WorkerManager::RegisterWorker(IWorker& worker) {
    // A second registration is dropped, so the list stays free of duplicates and the signal is not
    // fired again.
    if (IsWorkerRegister(worker)) return;
    _workers.push_back(&worker);
    ++_registryVersion;
    // Fired after the insertion, so a listener that queries the manager already finds the new
    // worker.
    _signalBus.Fire(WorkerCreatedSignal{&worker});
}

void WorkerManager::TryUnregisterWorker(IWorker& worker) {
    if (IsWorkerRegister(worker)) RemoveWorker(worker);
}

void WorkerManager::RemoveWorker(IWorker& worker) {
    // Drops the waypoint remembered for this worker, so one registered again later starts with a
    // fresh search.
    worker.Memo().nearest = {};
    auto it = std::find(_workers.begin(), _workers.end(), &worker);
    if (it != _workers.end()) _workers.erase(it);
    // Makes the lists of WorkersOf and the answers of MayChooseAny stale. It moves even if the
    // worker was not in the list, which costs no more than a rebuild.
    ++_registryVersion;
}

bool WorkerManager::IsWorkerRegister(const IWorker& worker) const {
    return std::find(_workers.begin(), _workers.end(), &worker) != _workers.end();
}

WorkerFacade* WorkerManager::CreateWorker(const platform::engine::SceneObject& prefab, int workerIndex) {
    return _workerFromPrefabFactory.Create(prefab, workerIndex);
}

bool WorkerManager::HasWorker(EWorkerType type) const { return GetWorker(type) != nullptr; }

IWorker* WorkerManager::GetWorker(EWorkerType type) const {
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() == type) return worker;
    }
    return nullptr;
}

IWorker* WorkerManager::GetWorker(EWorkerType type, EWorkerState state) const {
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() == type && worker->GetWorkerState() == state) return worker;
    }
    return nullptr;
}

IWorker* WorkerManager::GetFreeWorker(EWorkerType type) const {
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() == type && worker->GetWorkerState() != EWorkerState::Busy) return worker;
    }
    return nullptr;
}

int WorkerManager::GetWorkerCount(EWorkerType type) const {
    return static_cast<int>(std::count_if(_workers.begin(), _workers.end(),
                                          [type](IWorker* w) { return w->GetWorkerType() == type; }));
}

std::vector<IWorker*> WorkerManager::GetAllWorkers(ESubLevelType subLevel) const {
    std::vector<IWorker*> result;
    result.reserve(_workers.size());  // one allocation, not one per doubling
    CollectAllWorkers(subLevel, result);
    return result;
}

void WorkerManager::CollectAllWorkers(ESubLevelType subLevel, std::vector<IWorker*>& out) const {
    out.clear();
    for (IWorker* worker : _workers) {
        if (worker->GetSubLevelType() == subLevel) out.push_back(worker);
    }
}

// The returned reference stays valid when other keys are added, but a later call with the same key
// may refill the list. A caller that registers, removes or moves workers while walking it should
// copy it first.
const std::vector<IWorker*>& WorkerManager::WorkersOf(ESubLevelType subLevel, EWorkerType type) const {
    auto entry = std::find_if(_workersOf.begin(), _workersOf.end(), [&](const WorkersOfEntry& kept) {
        return kept.subLevel == subLevel && kept.type == type;
    });
    if (entry == _workersOf.end()) {
        // A new entry has registry version 0 while the manager's counter starts at 1, so the check
        // below is bound to fill it.
        _workersOf.push_back(WorkersOfEntry{subLevel, type});
        // push_back invalidates deque iterators, though not references, so the iterator has to be
        // taken again.
        entry = _workersOf.end() - 1;
    }
    const std::uint64_t changes = IWorker::SubLevelChanges();
    if (entry->registry != _registryVersion || entry->subLevelChanges != changes) {
        // clear keeps the vector's capacity, so a refill seldom needs to allocate.
        entry->workers.clear();
        for (IWorker* worker : _workers) {
            if (worker->GetSubLevelType() == subLevel && worker->GetWorkerType() == type) entry->workers.push_back(worker);
        }
        entry->registry = _registryVersion;
        entry->subLevelChanges = changes;
    }
    return entry->workers;
}

bool WorkerManager::HasWorkers(EWorkerType type, int count) const { return GetWorkerCount(type) >= count; }

bool WorkerManager::HasWorkers(EWorkerType type, EWorkerState state, int count) const {
    int found = 0;
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() == type && worker->GetWorkerState() == state) ++found;
    }
    return found >= count;
}

bool WorkerManager::HasFreeWorkers(EWorkerType type, int count) const {
    int found = 0;
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() == type && IsIdle(worker->GetWorkerState())) ++found;
    }
    return found >= count;
}

bool WorkerManager::HasWorkers(EWorkerType type, int count, float predictionTime) const {
    int found = 0;
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() != type) continue;
        // Counts workers that are available now or will be within the prediction. With
        // predictionTime 5, a Busy worker with 3 left counts and one with 7 left does not.
        if (worker->GetWorkerState() != EWorkerState::Busy || worker->GetLastTimeCurrentTask() <= predictionTime) ++found;
    }
    return found >= count;
}

// Takes the shortest path among workers of the type that pass the filter. Cost grows with the
// number of matching workers, as each needs its own path search.
template <class Filter>
IWorker* WorkerManager::Nearest(EWorkerType type, const platform::engine::Vector3& position, Filter filter) const {
    IWorker* nearest = nullptr;
    float best = kLargest;
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() != type || !filter(*worker)) continue;
        PathPtr path = _pathGraph.SearchPath(worker->GetGameObject().transform().position(), position);
        float length = path ? path->Length() : kLargest;
        // A worker without a path gets kLargest, which can never be below best, so it is not
        // returned even when it is the sole candidate. On equal lengths the strict comparison
        // keeps the one registered first.
        if (length < best) {
            best = length;
            nearest = worker;
        }
    }
    return nearest;
}

IWorker* WorkerManager::GetNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const {
    return Nearest(type, position, [](IWorker& w) { return IsIdle(w.GetWorkerState()); });
}

IWorker* WorkerManager::GetAnyNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const {
    return Nearest(type, position, [](IWorker&) { return true; });
}

IWorker* WorkerManager::GetNearestWorkerWithoutSpeedBoost(EWorkerType type,
                                                          const platform::engine::Vector3& position) const {
    // The worker's state is not looked at, so a busy worker can be returned. A worker that is not
    // a WorkerFacade passes without its multipliers being read.
    return Nearest(type, position, [](IWorker& w) { return dynamic_cast<WorkerFacade*>(&w) == nullptr || !HasEnergyDrink(w); });
}

// Lives for one Choose call: it holds a reference to the target and a plain pointer to its object,
// while the shared pointer keeps the balance alive.
struct WorkerManager::ChoiceContext {
    EWorkerType type;
    float predictionTime;
    ITaskTarget& target;
    platform::engine::SceneObject* targetObject;
    std::shared_ptr<const BalanceSettings> balance;
    bool hasCost;
    int targetIndex;  // start of the search when the target costs nothing
    bool checkPath;
    bool givesDrink;
    bool allBoosted;
};

// Returns true and writes expected only if the worker qualifies; on false the output is untouched.
// It throws for a worker that is broken rather than unsuitable, and TryExpectedTime turns that
// into a log line. Steps that do not depend on the target are mirrored in WorkerMayQualify, so a
// change to them must be made in both places.
bool WorkerManager::ExpectedTime(IWorker& worker, const ChoiceContext& context, float& expected) const {
    if (worker.GetWorkerType() != context.type) return false;
    auto* asFacade = CachedCast<WorkerFacade>(&worker);
    if (asFacade == nullptr) throw std::bad_cast();
    WorkerFacade& facade = *asFacade;
    IAIMovementController& movement = facade.GetMovementController();
    if (movement.IsBetweenSubLevel()) return false;
    // A worker that still has a drink is passed over for a target that gives one, unless all
    // candidates have one; without that exception nobody could be chosen.
    if (context.givesDrink && !context.allBoosted && HasEnergyDrink(worker)) return false;

    // The way is measured between the worker and this start: the target itself when it costs
    // nothing, otherwise the worker's home.
    int start = context.targetIndex;
    if (context.hasCost) {
        IWorkerProviderBuilding* home = facade.WorkerProviderBuilding();
        if (home == nullptr) throw std::runtime_error("worker without a home for a target with a cost");
        start = _pathGraph.GetWayPointIndex(&home->GetGameObject());
    }
    // A worker busy for longer than the prediction never qualifies, whatever its way.
    const bool busy = EWorkerStateExtention::IsBusy(worker.GetWorkerState());
    const float remaining = busy ? TimeLeft(worker) : 0.0f;
    // Done before the path work, so a worker busy for too long costs no search. Time left equal to
    // the prediction still qualifies.
    if (busy && remaining > context.predictionTime) return false;
    const int end = EndWayPointIndex(facade);
    // A negative index means that one end has no waypoint on the graph, so there is nothing to
    // measure.
    if (start < 0 || end < 0) return false;
    // Only the way's figures matter here; its waypoints only for a checked, blocked way.
    const IPathGraph::PathMeasure measure = _pathGraph.MeasurePath(start, end);
    if (measure.status == Path::EPathStatus::NotFound) return false;

    if (measure.status == Path::EPathStatus::Ok || !context.checkPath) {
        // For example, a way of 12 at speed 3 takes 4; a busy worker with 2 left gets 6 in total.
        expected = measure.length / worker.GetSpeed();
        if (busy) expected += remaining;
        return true;
    }
    // Blocked on a checked path: only a worker already clearing the one obstacle may take it after.
    if (!busy) return false;
    PathPtr path = _pathGraph.SearchPath(start, end, false);
    if (!path) return false;
    platform::engine::SceneObject* obstacle = nullptr;
    for (WayPoint* wayPoint : path->WayPoints) {
        if (wayPoint == nullptr) continue;
        for (const auto& ref : wayPoint->ConnectedGameObjects) {
            platform::engine::SceneObject* go = ref.Get();
            // The target's own object does not count as an obstacle, and an object connected to
            // several waypoints is counted once.
            if (go == nullptr || go == context.targetObject || go == obstacle) continue;
            if (obstacle != nullptr) return false;  // a second obstacle
            obstacle = go;
        }
    }
    // The way is blocked, yet no connected object other than the target was found, so no worker
    // can be matched to an obstacle.
    if (obstacle == nullptr) return false;
    auto* obstacleTarget = obstacle->GetComponent<ITaskTarget>();
    std::shared_ptr<Task> current = worker.GetCurrentTask();
    // The worker's current task must be aimed at that very obstacle, compared by pointer; being
    // busy elsewhere does not help to open the way.
    if (obstacleTarget == nullptr || !current || current->FindTarget() != obstacleTarget) return false;
    // The time left is the time until the obstacle's task ends, so the walk is added after it.
    expected = measure.length / worker.GetSpeed() + remaining;
    return true;
}

// The steps of ExpectedTime that do not depend on the target, in its order:
// false only where it returns false for every target without throwing.
bool WorkerManager::WorkerMayQualify(IWorker& worker, float predictionTime) const {
    auto* facade = CachedCast<WorkerFacade>(&worker);
    if (facade == nullptr) return true;  // the choice logs it
    if (facade->GetMovementController().IsBetweenSubLevel()) return false;
    // A target with a cost needs the home (the choice logs a worker without one).
    if (facade->WorkerProviderBuilding() == nullptr) return true;
    if (!EWorkerStateExtention::IsBusy(worker.GetWorkerState())) return true;
    // The same comparison as in ExpectedTime, so both agree at the limit: with a prediction of 5,
    // a worker with exactly 5 left may still qualify.
    return !(TimeLeft(worker) > predictionTime);
}

// A cheap test before choosing for many targets: false means that no target could get a registered
// worker of this type, while true promises nothing.
bool WorkerManager::MayChooseAny(EWorkerType type, float predictionTime) const {
    const auto slot = static_cast<std::size_t>(static_cast<int>(type));
    MayChoose* kept = nullptr;
    // Types outside 0 to 63 are still answered, just not cached, which also bounds the vector's
    // size. A negative type would turn into a huge slot.
    if (_factsHeld && static_cast<int>(type) >= 0 && slot < 64) {
        // Resized before the address is taken, because growing the vector would leave kept
        // dangling.
        if (_mayChoose.size() <= slot) _mayChoose.resize(slot + 1);
        kept = &_mayChoose[slot];
        // All three must match: the facts generation, the registry version and the prediction. A
        // slot never filled has generation 0 and cannot match, since the manager's generation
        // starts at 1.
        if (kept->generation == _factsGeneration && kept->registry == _registryVersion &&
            kept->predictionTime == predictionTime) {
            return kept->any;
        }
    }
    bool any = false;
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() == type && WorkerMayQualify(*worker, predictionTime)) {
            any = true;
            break;
        }
    }
    if (kept != nullptr) *kept = {_factsGeneration, _registryVersion, predictionTime, any};
    return any;
}

float WorkerManager::TimeLeft(IWorker& worker) const {
    // Without held facts the time is read afresh on each call, and the memo is neither used nor
    // changed.
    if (!_factsHeld) return worker.GetLastTimeCurrentTask();
    WorkerMemo::HeldTime& held = worker.Memo().heldTime;
    // The owner is compared as well as the generation, because another manager's generation could
    // have the same number.
    if (held.owner != _memoOwner || held.generation != _factsGeneration) {
        held.owner = _memoOwner;
        held.value = worker.GetLastTimeCurrentTask();
        held.generation = _factsGeneration;
    }
    return held.value;
}

int WorkerManager::EndWayPointIndex(WorkerFacade& facade) const {
    WayPoint* latest = facade.GetMovementController().GetLatestWayPoint();
    int end = latest != nullptr ? _pathGraph.GetWayPointIndex(latest) : -1;
    // The movement's latest waypoint is preferred; the search by position runs only if there is
    // none or the graph does not know it.
    if (end != -1) return end;
    const platform::engine::Vector3 position = facade.transform().position();
    const int frame = platform::engine::Time::frameCount();
    WorkerMemo::Nearest& cached = static_cast<IWorker&>(facade).Memo().nearest;
    // Reused only within the same frame and at exactly the same position, so a worker moved during
    // the frame is searched again.
    if (cached.owner == _memoOwner && cached.frame == frame && cached.position == position) return cached.index;
    WayPoint* nearest = _pathGraph.GetWayPoint(position);
    // A failed search is remembered as -1 too, so a worker away from the graph does not repeat it
    // within the frame.
    cached = {_memoOwner, frame, position, nearest != nullptr ? _pathGraph.GetWayPointIndex(nearest) : -1};
    return cached.index;
}

IWorker* WorkerManager::GetPriorityWorker(EWorkerType type, float predictionTime, ITaskTarget* taskTarget,
                                          const std::vector<IWorker*>& workers) const {
    return Choose(type, predictionTime, taskTarget, workers, false);
}

IWorker* WorkerManager::GetPriorityOrAnyBusyWorker(EWorkerType type, float predictionTime, ITaskTarget* taskTarget,
                                                   const std::vector<IWorker*>& workers) const {
    return Choose(type, predictionTime, taskTarget, workers, true);
}

bool WorkerManager::TryExpectedTime(IWorker& worker, const ChoiceContext& context, float& expected) const {
    // Catches only what derives from std::exception, which covers both throws in ExpectedTime.
    try {
        return ExpectedTime(worker, context, expected);
    } catch (const std::exception& error) {
        // One broken worker must not stop the choice, but it must not go unnoticed either.
        core::LogSystem::Error(std::string("[WorkerManager] Worker choice skipped a worker: ") + error.what());
        return false;
    }
}

// Tells Choose whether it may stop at the first accepted worker. One candidate that is not busy
// forces the full comparison, as the caller then needs the best worker. With no candidate of the
// type it returns true, and the short search then finds nobody.
bool WorkerManager::AllBusyAndSound(const ChoiceContext& context, const std::vector<IWorker*>& workers) const {
    for (IWorker* worker : workers) {
        if (worker == nullptr || worker->GetWorkerType() != context.type) continue;
        if (!EWorkerStateExtention::IsBusy(worker->GetWorkerState())) return false;
        // The two faults ExpectedTime reports: each must still be logged by a full choice.
        auto* facade = CachedCast<WorkerFacade>(worker);
        if (facade == nullptr || (context.hasCost && facade->WorkerProviderBuilding() == nullptr)) return false;
    }
    return true;
}

// Shared by both public choices; anyBusy permits the shortcut for callers that only need to know
// that some busy worker fits.
IWorker* WorkerManager::Choose(EWorkerType type, float predictionTime, ITaskTarget* taskTarget,
                               const std::vector<IWorker*>& workers, bool anyBusy) const {
    if (taskTarget == nullptr || workers.empty()) return nullptr;
    auto* balanceProvider = CachedCast<IBalanceSettingsProvider>(taskTarget);
    std::shared_ptr<const BalanceSettings> balance = balanceProvider != nullptr ? balanceProvider->GetBalanceSettings() : nullptr;
    if (!balance) return nullptr;  // a target without balance gets no worker
    auto* taskState = CachedCast<ITaskStateProvider>(taskTarget);
    platform::engine::SceneObject* targetObject = taskTarget->GetGameObject();
    // Worked out once here rather than for each candidate, since it depends on the target alone.
    const bool givesDrink = std::any_of(balance->Give.begin(), balance->Give.end(), [](const ResourceStack& s) {
        return s.ResourceType == EResourceType::EnergyDrink;
    });
    const ChoiceContext context{
        type,
        predictionTime,
        *taskTarget,
        targetObject,
        balance,
        !balance->Cost.empty(),
        balance->Cost.empty() ? _pathGraph.GetWayPointIndex(targetObject) : -1,
        taskState != nullptr && taskState->IsCheckPathToTarget(),
        givesDrink,
        // Read only for a target that gives drinks.
        givesDrink &&
            std::all_of(workers.begin(), workers.end(), [](IWorker* w) { return w != nullptr && HasEnergyDrink(*w); }),
    };
    float expected = kLargest;
    if (anyBusy && AllBusyAndSound(context, workers)) {
        // Which busy worker is best does not matter to the caller, only whether there is one.
        const auto slot = static_cast<std::size_t>(static_cast<int>(type));
        // A negative type becomes a huge slot that fails this bound, so last stays null.
        const IWorker* last = slot < _busyChoice.size() ? _busyChoice[slot] : nullptr;
        if (last != nullptr) {
            // The remembered worker may no longer exist, so it is only searched for by address;
            // the pointer followed afterwards is the one from the candidate list.
            const auto kept = std::find(workers.begin(), workers.end(), last);
            if (kept != workers.end() && TryExpectedTime(**kept, context, expected)) return *kept;
        }
        for (IWorker* worker : workers) {
            // The remembered worker has just been tried and refused, so it is not measured a
            // second time.
            if (worker == nullptr || worker == last || !TryExpectedTime(*worker, context, expected)) continue;
            // The same bound as in MayChooseAny: a type outside it is answered but not remembered.
            if (static_cast<int>(type) >= 0 && slot < 64) {
                if (_busyChoice.size() <= slot) _busyChoice.resize(slot + 1, nullptr);
                _busyChoice[slot] = worker;
            }
            return worker;
        }
        return nullptr;
    }
    float best = kLargest;
    IWorker* chosen = nullptr;
    for (IWorker* worker : workers) {
        if (worker == nullptr) continue;
        expected = kLargest;
        if (!TryExpectedTime(*worker, context, expected)) continue;
        // Equal times keep the earlier candidate, so the order of the given list decides ties.
        if (expected < best) {
            best = expected;
            chosen = worker;
        }
    }
    return chosen;
}

// Chooses for a bare position, so there is no balance, home or obstacle to consider. It walks all
// registered workers instead of a given list and reads the time left directly, not from the held
// facts.
IWorker* WorkerManager::GetPriorityWorker(EWorkerType type, float predictionTime,
                                          const platform::engine::Vector3& position) const {
    float best = kLargest;
    IWorker* chosen = nullptr;
    for (IWorker* worker : _workers) {
        if (worker->GetWorkerType() != type) continue;
        PathPtr path = _pathGraph.SearchPath(worker->GetGameObject().transform().position(), position);
        // Only an open way counts; unlike the choice for a target, a blocked one is refused even
        // for a busy worker.
        if (!path || path->PathStatus != Path::EPathStatus::Ok) continue;
        float expected = path->Length() / worker->GetSpeed();
        if (EWorkerStateExtention::IsBusy(worker->GetWorkerState())) {
            float remaining = worker->GetLastTimeCurrentTask();
            if (remaining > predictionTime) continue;
            expected += remaining;
        }
        // A busy worker can win: a way of 10 at speed 2 with 3 left gives 8, which beats an idle
        // one whose way of 18 at speed 2 gives 9.
        if (expected < best) {
            best = expected;
            chosen = worker;
        }
    }
    return chosen;
}

}  // namespace level
