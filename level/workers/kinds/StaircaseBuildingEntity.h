#pragma once
// The staircase between sub-levels as deliveries see it: registered as an
// interactable, it tells a worker where to stand. The staircase kinds
// implement it.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IWorker;

class StaircaseBuildingEntity {
public:
    virtual ~StaircaseBuildingEntity() = default;
    // The stand of that worker among the staircase's workers; the
    // staircase's own position for a worker it does not hold.
    virtual platform::engine::Vector3 GetWorkerPosition(IWorker& worker) = 0;
};

}  // namespace level
