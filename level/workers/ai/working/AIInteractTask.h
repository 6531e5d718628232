#pragma once
// The timed work of a task (AITimedWorkTask): the worker faces the target;
// the target hears OnInteractionStarted at the start and
// OnInteractionFinished(1) when the time is up; a step stopped before that
// (queue reset, task cancelled) tells it OnInteractionCancelled instead. A
// boosted work ends with the boost effect at the target.

#include "level/workers/ai/working/AITimedWorkTask.h"

namespace level {

class AIInteractTask : public AITimedWorkTask {
public:
    class Factory
        : public platform::di::PlaceholderFactory<AIInteractTask, float, float, IInteractableTarget*, IAIFacade*, Task*> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    AIInteractTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade, Task* task,
                   platform::signals::SignalBus& signalBus)
        : AITimedWorkTask(timeout, interactionType, target, facade, task, &signalBus) {}
    // Without a bus the multiplier stays as read at the start.
    AIInteractTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade, Task* task)
        : AITimedWorkTask(timeout, interactionType, target, facade, task, nullptr) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

protected:
    bool _normalStop = false;
};

}  // namespace level
