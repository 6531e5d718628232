#pragma once
// The worker queries that drop and several-worker targets pass on to their
// current state, with the neutral answers for a state that has none.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "platform/engine/transform/Transform.h"

namespace level {

class WorkerHandlerForwarding {
public:
    static int GetCurrentWorkerCount(StateController& controller) {
        auto* provider = dynamic_cast<IWorkerHandlerProvider*>(controller.CurrentState());
        return provider != nullptr ? provider->GetCurrentWorkerCount() : 0;
    }
    static IWorker* GetWorker(StateController& controller) {
        auto* provider = dynamic_cast<IWorkerHandlerProvider*>(controller.CurrentState());
        return provider != nullptr ? provider->GetWorker() : nullptr;
    }
    static platform::engine::Vector3 GetWorkerSpawnPosition(StateController& controller) {
        auto* provider = dynamic_cast<IWorkerHandlerProvider*>(controller.CurrentState());
        return provider != nullptr ? provider->GetWorkerSpawnPosition() : controller.transform().position();
    }
};

}  // namespace level
