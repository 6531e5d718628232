#pragma once
// The level's registry of the workers on the map, in registration order
// without duplicates, and the worker choice: which worker should take a task.
//
// Protocol: homes, spawners and the workers' start handlers register workers
// (WorkerCreatedSignal fires once per worker); workers that leave the map for
// good unregister. Every query walks the list in registration order, so
// "first" means first registered. Dispose empties the list. Main thread only.

#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/WorkerMemo.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SignalBus.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class IWorker;
class IPathGraph;
class ITaskTarget;
class WorkerFacade;
class WorkerFromPrefabFactory;
enum class ESubLevelType;

class WorkerManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<WorkerFromPrefabFactory&, IPathGraph&, platform::signals::SignalBus&>;
    WorkerManager(WorkerFromPrefabFactory& workerFromPrefabFactory, IPathGraph& pathGraph,
                  platform::signals::SignalBus& signalBus);

    void Initialize() override {}
    void Dispose() override {
        _workers.clear();
        _memoOwner = WorkerMemo::NewOwner();  // what the workers keep for this manager is stale
    }

    void RegisterWorker(IWorker& worker);
    void TryUnregisterWorker(IWorker& worker);
    void RemoveWorker(IWorker& worker);
    bool IsWorkerRegister(const IWorker& worker) const;
    // Made through the container (its sub-container built), not registered.
    WorkerFacade* CreateWorker(const platform::engine::SceneObject& prefab, int workerIndex);

    bool HasWorker(EWorkerType type) const;
    IWorker* GetWorker(EWorkerType type) const;
    IWorker* GetWorker(EWorkerType type, EWorkerState state) const;
    // Not Busy (a Waiting worker counts as free here).
    IWorker* GetFreeWorker(EWorkerType type) const;
    int GetWorkerCount(EWorkerType type) const;
    std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const;
    // The same into out (emptied first), which keeps its room between calls.
    void CollectAllWorkers(ESubLevelType subLevel, std::vector<IWorker*>& out) const;
    std::vector<IWorker*> GetAllWorkersOnAllSubLevel() const { return _workers; }
    // The workers of the type in the sub-level, in registration order: a list
    // kept per sub-level and type while no worker is registered, removed or
    // changes sub-level (every object's outline asks it on each task and
    // worker event).
    const std::vector<IWorker*>& WorkersOf(ESubLevelType subLevel, EWorkerType type) const;
    bool HasWorkers(EWorkerType type, int count) const;
    bool HasWorkers(EWorkerType type, EWorkerState state, int count) const;
    bool HasFreeWorkers(EWorkerType type, int count) const;
    bool HasWorkers(EWorkerType type, int count, float predictionTime) const;

    // By path length from each candidate to the position; nullptr when none.
    IWorker* GetNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const;
    IWorker* GetAnyNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const;
    IWorker* GetNearestWorkerWithoutSpeedBoost(EWorkerType type, const platform::engine::Vector3& position) const;

    // The candidate with the smallest expected time until it could start the
    // target's task; nullptr when none. Changes nothing.
    IWorker* GetPriorityWorker(EWorkerType type, float predictionTime, ITaskTarget* taskTarget,
                               const std::vector<IWorker*>& workers) const;
    // The same, except that while every candidate of the type is busy (and
    // none would be logged as broken) it answers the first candidate the
    // choice accepts, the one accepted last for the type tried first; nullptr
    // exactly when the choice above answers nullptr (see ITaskWorkers).
    IWorker* GetPriorityOrAnyBusyWorker(EWorkerType type, float predictionTime, ITaskTarget* taskTarget,
                                        const std::vector<IWorker*>& workers) const;
    IWorker* GetPriorityWorker(EWorkerType type, float predictionTime,
                               const platform::engine::Vector3& position) const;
    // While held, the target choice keeps each worker's time left since the
    // last ForgetWorkerFacts (see ITaskWorkers).
    void HoldWorkerFacts(bool hold) { _factsHeld = hold; }
    void ForgetWorkerFacts() { ++_factsGeneration; }
    // false only when the target choice above passes over every registered
    // worker of the type for any target (each is between sub-levels, or busy
    // for longer than the prediction, and none would log an error instead).
    // While facts are held, the answer is kept per type until they are forgotten.
    bool MayChooseAny(EWorkerType type, float predictionTime) const;

private:
    template <class Filter>
    IWorker* Nearest(EWorkerType type, const platform::engine::Vector3& position, Filter filter) const;
    // What one choice needs of its target, worked out once for all candidates.
    struct ChoiceContext;
    bool ExpectedTime(IWorker& worker, const ChoiceContext& context, float& expected) const;
    IWorker* Choose(EWorkerType type, float predictionTime, ITaskTarget* taskTarget,
                    const std::vector<IWorker*>& workers, bool anyBusy) const;
    // ExpectedTime, a failure logged as a worker skipped.
    bool TryExpectedTime(IWorker& worker, const ChoiceContext& context, float& expected) const;
    // Every candidate of the type busy, and none that ExpectedTime would find broken.
    bool AllBusyAndSound(const ChoiceContext& context, const std::vector<IWorker*>& workers) const;
    // The waypoint a worker starts from; the nearest-waypoint search is kept
    // for the frame while the worker has not moved (the choice runs for every
    // open task each frame).
    int EndWayPointIndex(WorkerFacade& facade) const;
    float TimeLeft(IWorker& worker) const;

    WorkerFromPrefabFactory& _workerFromPrefabFactory;
    std::vector<IWorker*> _workers;
    IPathGraph& _pathGraph;
    platform::signals::SignalBus& _signalBus;
    // Each worker's held time and nearest waypoint live with it (IWorker::Memo).
    std::uint64_t _memoOwner = WorkerMemo::NewOwner();
    bool _factsHeld = false;
    std::uint64_t _factsGeneration = 1;
    // Moves with every registration and removal.
    std::uint64_t _registryVersion = 1;
    struct MayChoose {
        std::uint64_t generation = 0;
        std::uint64_t registry = 0;
        float predictionTime = 0.0f;
        bool any = true;
    };
    mutable std::vector<MayChoose> _mayChoose;  // by worker type
    struct WorkersOfEntry {
        ESubLevelType subLevel;
        EWorkerType type;
        std::uint64_t registry = 0;
        std::uint64_t subLevelChanges = 0;
        std::vector<IWorker*> workers;
    };
    mutable std::deque<WorkersOfEntry> _workersOf;  // a deque: answers stay where they are
    // By worker type: the candidate that GetPriorityOrAnyBusyWorker accepted
    // last (only compared with the candidates, never followed).
    mutable std::vector<const IWorker*> _busyChoice;
    bool WorkerMayQualify(IWorker& worker, float predictionTime) const;
};

}  // namespace level
