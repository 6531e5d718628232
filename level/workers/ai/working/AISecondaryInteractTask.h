#pragma once
// A timed work that does not drive the target: the countdown of
// AITimedWorkTask, facing the target's object, but the target is never told
// anything.

#include "level/workers/ai/working/AITimedWorkTask.h"

namespace level {

class AISecondaryInteractTask : public AITimedWorkTask {
public:
    class Factory
        : public platform::di::PlaceholderFactory<AISecondaryInteractTask, float, float, IInteractableTarget*, IAIFacade*, Task*> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    AISecondaryInteractTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade,
                            Task* task, platform::signals::SignalBus& signalBus)
        : AITimedWorkTask(timeout, interactionType, target, facade, task, &signalBus) {}
    // Without a bus the multiplier stays as read at the start.
    AISecondaryInteractTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade, Task* task)
        : AITimedWorkTask(timeout, interactionType, target, facade, task, nullptr) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;
};

}  // namespace level
