#pragma once
// The worker stays hidden inside its target until the queue is reset; then
// the end action runs, the worker shows again and the interaction finishes.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

#include <functional>
#include "level/interactables/providers/IInteractableTarget.h"

namespace level {

class IInteractableTarget;

class AIWaitAndFunction : public AITask {
public:
    using Action = std::function<void(IAIFacade&)>;
    class Factory : public platform::di::PlaceholderFactory<AIWaitAndFunction, Action> {};
    using Inject = platform::di::Inject<IInteractableTarget&>;

    AIWaitAndFunction(Action endAction, IInteractableTarget& target) : _target(&target), _endAction(std::move(endAction)) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade&) override { return false; }

private:
    WeakTarget<IInteractableTarget> _target;
    Action _endAction;
};

}  // namespace level
