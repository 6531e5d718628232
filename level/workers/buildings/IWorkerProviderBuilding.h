#pragma once
// A worker home: provides workers of one type and takes them in and out.

#include "level/workers/buildings/IBuilding.h"
#include "level/workers/worker/EWorkerType.h"

namespace level {

class IWorker;
enum class WorkerSkinType : std::int32_t;

class IWorkerProviderBuilding : public virtual IBuilding {
public:
    virtual bool IsProvideWorkers() const = 0;
    virtual EWorkerType GetProvidedWorkerType() const = 0;
    // The home takes the worker in and calls its IWorker::WorkerEnter.
    virtual void WorkerEnter(IWorker& worker) = 0;
    virtual void WorkerExit(IWorker& worker) = 0;
    virtual int WorkerCount() const = 0;
    virtual int WorkerInBuildingCount() const = 0;
    virtual WorkerSkinType GetWorkerSkinType() const = 0;
};

}  // namespace level
