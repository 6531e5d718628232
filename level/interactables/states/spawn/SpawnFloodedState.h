#pragma once
// Spawns a flooded citizen (template index 0), joins it to the workers as
// the base does, and gives its flooded controller the interactable it must
// deal with.

#include "level/interactables/states/spawn/SpawnWorkerState.h"

namespace level {

class SpawnFloodedState : public SpawnWorkerState {
public:
    // Designer.
    StateController* TargetController = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SpawnWorker() override;
};

}  // namespace level
