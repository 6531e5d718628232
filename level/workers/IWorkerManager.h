#pragma once
// The level's registry of workers, as the empty-ground handler asks it.

#include "level/workers/IWorker.h"
#include "platform/engine/Vector3.h"

namespace level {

enum class EWorkerType : int { Worker = 0 };

class IWorkerManager {
public:
    virtual ~IWorkerManager() = default;
    // Among the free or housed workers of the type, the one with the shortest
    // path to the position; nullptr when none.
    virtual IWorker* GetNearestWorker(EWorkerType type, const platform::engine::Vector3& position) = 0;
};

}  // namespace level
