#pragma once
// A target onto which the player drags workers. The drop and worker queries
// are its current state's answers.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"

namespace level {

class DroppableStateController : public StateController, public IDroppableTarget, public IWorkerHandlerProvider {
public:
    void OnInteractionFinished(int multiplier) override;
    bool IsDroppableState() const override;
    int GetCurrentWorkerCount() override;
    IWorker* GetWorker() override;
    platform::engine::Vector3 GetWorkerSpawnPosition() override;
};

}  // namespace level
