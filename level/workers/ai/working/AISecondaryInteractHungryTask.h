#pragma once
// A secondary timed work of a hungry worker kind: AISecondaryInteractTask,
// then its hungry provider finishes its own interaction when it is an
// interactable.

#include "level/workers/ai/working/AISecondaryInteractTask.h"

namespace level {

class IHungryProvider;

class AISecondaryInteractHungryTask : public AISecondaryInteractTask {
public:
    class Factory : public platform::di::PlaceholderFactory<AISecondaryInteractHungryTask, IHungryProvider*, float, float,
                                                            IInteractableTarget*, IAIFacade*> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    AISecondaryInteractHungryTask(IHungryProvider* provider, float timeout, float interactionType,
                                  IInteractableTarget* target, IAIFacade* facade, platform::signals::SignalBus& signalBus)
        : AISecondaryInteractTask(timeout, interactionType, target, facade, nullptr, signalBus), _provider(provider) {}

    void Stop(IAIFacade& aiFacade) override;

private:
    WeakTarget<IHungryProvider> _provider;
};

}  // namespace level
