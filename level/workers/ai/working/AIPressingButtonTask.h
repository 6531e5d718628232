#pragma once
// The worker presses a button until its producer is empty; Stop empties it
// and finishes the interaction.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/PlaceholderFactory.h"

namespace level {

class IInteractableTarget;
class IProducingProvider;

class AIPressingButtonTask : public AITask {
public:
    static constexpr float kPressAnimation = 5.0f;
    class Factory : public platform::di::PlaceholderFactory<AIPressingButtonTask, IProducingProvider*, IInteractableTarget*> {};

    AIPressingButtonTask(IProducingProvider* provider, IInteractableTarget* target)
        : _producingProvider(provider), _target(target) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    WeakTarget<IProducingProvider> _producingProvider;
    WeakTarget<IInteractableTarget> _target;
};

}  // namespace level
