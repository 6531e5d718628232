#pragma once
// The timed work of a hungry worker kind: AIInteractTask, then the worker's
// hungry view finishes its own interaction when it is an interactable.

#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/kinds/IHungryProvider.h"

namespace level {

class IHungryProvider;

class AIInteractHungryTask : public AIInteractTask {
public:
    class Factory
        : public platform::di::PlaceholderFactory<AIInteractHungryTask, float, float, IInteractableTarget*, IAIFacade*, Task*> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&, IHungryProvider&>;

    AIInteractHungryTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade,
                         Task* task, platform::signals::SignalBus& signalBus, IHungryProvider& hungryProvider)
        : AIInteractTask(timeout, interactionType, target, facade, task, signalBus), _hungryProvider(&hungryProvider) {}

    void Stop(IAIFacade& aiFacade) override;

private:
    WeakTarget<IHungryProvider> _hungryProvider;
};

}  // namespace level
