#pragma once
// Spawns a runner (template index 0) sent to a given interactable or, with
// GoToTargetPoint, to a given waypoint.

#include "level/interactables/states/spawn/SpawnWorkerState.h"

namespace level {

class SpawnRunnerWorkerToTargetState : public SpawnWorkerState {
public:
    // Designer.
    StateController* TargetController = nullptr;
    bool GoToTargetPoint = false;
    WayPoint* TargetPoint = nullptr;
    bool WithGoalEventEnd = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SpawnWorker() override;
};

}  // namespace level
