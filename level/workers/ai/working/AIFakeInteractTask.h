/*
 * Keeps the remaining time, the animation value and a weak reference to the target for a step that
 * only looks like work.
 */
#pragma once
// The working animation for a time without the target being told.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/PlaceholderFactory.h"

namespace level {

class IInteractableTarget;

class AIFakeInteractTask : public AITask {
public:
    class Factory
        : public platform::di::PlaceholderFactory<AIFakeInteractTask, float, float, IInteractableTarget*, IAIFacade*> {};

    AIFakeInteractTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade)
        : _interactionType(interactionType), _target(target), _facade(facade), _timeout(timeout) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;
    float LastTime() const override { return _timeout; }

private:
    float _interactionType;
    // May go away during the step; the countdown does not depend on it.
    WeakTarget<IInteractableTarget> _target;
    IAIFacade* _facade;
    // Time left, not the full length: it shrinks with each Tick and is negative at the end, and
    // LastTime returns it as it is.
    float _timeout;
};

}  // namespace level
