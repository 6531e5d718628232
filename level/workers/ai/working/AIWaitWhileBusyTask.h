#pragma once
// The worker is hidden inside a producing building until the producer is
// empty; Stop empties it, shows the worker and finishes the interaction.

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IProducingProvider.h"
#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

namespace level {

class IInteractableTarget;
class IProducingProvider;

class AIWaitWhileBusyTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitWhileBusyTask, IProducingProvider*> {};
    using Inject = platform::di::Inject<IInteractableTarget&>;

    AIWaitWhileBusyTask(IProducingProvider* provider, IInteractableTarget& target)
        : _producingProvider(provider), _target(&target) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    WeakTarget<IProducingProvider> _producingProvider;
    WeakTarget<IInteractableTarget> _target;
};

}  // namespace level
