#pragma once
// The worker registry as the task manager asks it: workers by sub-level and
// type, the nearest worker, and the worker choice for a target. Bound to the
// level's WorkerManager (WorkerManagerTaskWorkers); tests hand in their own.

#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace level {

class ITaskTarget;
class IWorker;
enum class ESubLevelType : int;
enum class EWorkerType : int;

class ITaskWorkers {
public:
    virtual ~ITaskWorkers() = default;
    virtual std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const = 0;
    // The same into a kept buffer (emptied first), for the queries asked every frame.
    virtual void CollectAllWorkers(ESubLevelType subLevel, std::vector<IWorker*>& out) const {
        const std::vector<IWorker*> workers = GetAllWorkers(subLevel);
        out.assign(workers.begin(), workers.end());
    }
    // Any worker of the type; nullptr when none.
    virtual IWorker* GetWorker(EWorkerType type) const = 0;
    // Among workers in building or free, nearest by path; nullptr when none.
    virtual IWorker* GetNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const = 0;
    // The same over workers in any state.
    virtual IWorker* GetAnyNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const = 0;
    // The candidate with the shortest expected time to start the target's work; nullptr when none.
    virtual IWorker* GetPriorityWorker(EWorkerType type, float predictionTime, ITaskTarget* target,
                                       const std::vector<IWorker*>& candidates) const = 0;
    // The same choice for a caller that acts only on a chosen worker that is
    // not busy (the main queue's multiclick tasks): while every candidate of
    // the type is busy, it may answer any candidate the choice would accept
    // instead of the best one, or nullptr exactly when GetPriorityWorker would.
    virtual IWorker* GetPriorityOrAnyBusyWorker(EWorkerType type, float predictionTime, ITaskTarget* target,
                                                const std::vector<IWorker*>& candidates) const {
        return GetPriorityWorker(type, predictionTime, target, candidates);
    }
    // While held, the choice may reuse what it read of a worker since the
    // last ForgetWorkerFacts (the main queue asks it for every open task in a
    // row). The holder holds only while nothing but its own queries runs, and
    // forgets after anything it does that may change a worker.
    virtual void HoldWorkerFacts(bool /*hold*/) {}
    virtual void ForgetWorkerFacts() {}
    // false only when GetPriorityWorker(type, predictionTime, ...) is certain
    // to choose nobody, whatever the target and the candidates (every worker
    // of the type is out of reach of the prediction): the main queue then
    // leaves out the choice for each of its tasks of that type.
    virtual bool MayChooseAny(EWorkerType /*type*/, float /*predictionTime*/) const { return true; }
};

}  // namespace level
