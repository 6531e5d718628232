#pragma once
// Instant tap work on a many-interaction state: the worker works while the
// state is being tapped; finished when the state's interaction has ended
// (without such a state it waits until its queue is reset). Stop finishes
// the interaction on the target.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/PlaceholderFactory.h"

#include <limits>

namespace level {

class IInteractableTarget;
class ManyInteractState;

class AIFastInteractTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIFastInteractTask, float, IInteractableTarget*> {};

    AIFastInteractTask(float interactionType, IInteractableTarget* target);

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;
    float LastTime() const override { return std::numeric_limits<float>::max(); }

private:
    float _interactionType;
    WeakTarget<IInteractableTarget> _target;
    WeakTarget<ManyInteractState> _state;
};

}  // namespace level
