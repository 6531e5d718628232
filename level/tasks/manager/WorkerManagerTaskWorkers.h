/*
 * Lets task code depend on the ITaskWorkers interface while the level's WorkerManager does the
 * work. The Interfaces and Inject aliases tell the container what to bind the class under and what
 * to pass to its constructor, so they must stay in step with the base class and the constructor's
 * parameter.
 */
#pragma once
// ITaskWorkers answered by the level's WorkerManager.

#include "level/tasks/manager/ITaskWorkers.h"
#include "platform/di/Inject.h"

namespace level {

class WorkerManager;

class WorkerManagerTaskWorkers : public ITaskWorkers {
public:
    using Interfaces = platform::di::Interfaces<ITaskWorkers>;
    using Inject = platform::di::Inject<WorkerManager&>;
    explicit WorkerManagerTaskWorkers(WorkerManager& workerManager) : _workerManager(workerManager) {}

    std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const override;
    void CollectAllWorkers(ESubLevelType subLevel, std::vector<IWorker*>& out) const override;
    IWorker* GetWorker(EWorkerType type) const override;
    IWorker* GetNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const override;
    IWorker* GetAnyNearestWorker(EWorkerType type, const platform::engine::Vector3& position) const override;
    IWorker* GetPriorityWorker(EWorkerType type, float predictionTime, ITaskTarget* target,
                               const std::vector<IWorker*>& candidates) const override;
    IWorker* GetPriorityOrAnyBusyWorker(EWorkerType type, float predictionTime, ITaskTarget* target,
                                        const std::vector<IWorker*>& candidates) const override;
    void HoldWorkerFacts(bool hold) override;
    void ForgetWorkerFacts() override;
    bool MayChooseAny(EWorkerType type, float predictionTime) const override;

private:
    // Not owned: the manager must outlive this adapter, and as a reference it cannot be switched
    // to another manager later.
    WorkerManager& _workerManager;
};

}  // namespace level
