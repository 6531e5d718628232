#pragma once
// A target worked by several workers at once; where each worker stands is
// its current state's answer (its own position otherwise).

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"

namespace level {

class SeveralWorkerStateController : public StateController,
                                     public IWorkerPositionProvider,
                                     public IWorkerHandlerProvider {
public:
    void ToEndState() override;
    void OnInteractionFinished(int multiplier) override;
    // What every state gives, not only the current one.
    ResourceStacks GetGiveResources() override;

    // Three copies of the own position when the state gives none.
    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;
    int GetCurrentWorkerCount() override;
    IWorker* GetWorker() override;
    platform::engine::Vector3 GetWorkerSpawnPosition() override;
};

}  // namespace level
