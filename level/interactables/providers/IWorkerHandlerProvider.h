#pragma once
// The worker an object holds and the workers at a drop target.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IWorker;

class IWorkerHandlerProvider {
public:
    virtual ~IWorkerHandlerProvider() = default;
    virtual int GetCurrentWorkerCount() = 0;
    // nullptr when none.
    virtual IWorker* GetWorker() = 0;
    virtual platform::engine::Vector3 GetWorkerSpawnPosition() = 0;
};

}  // namespace level
