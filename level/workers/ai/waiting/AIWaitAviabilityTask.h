#pragma once
// Holds the queue while the target stands in its last-but-one state.

#include "level/interactables/controller/IStateController.h"
#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/PlaceholderFactory.h"

namespace level {

class AIWaitAviabilityTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitAviabilityTask, IStateController*> {};

    explicit AIWaitAviabilityTask(IStateController* target) : _target(target) {}

    // A target that is gone lets the worker go.
    bool Tick(IAIFacade&) override {
        IStateController* target = _target.Get();
        return target == nullptr || !target->IsPreLastState();
    }

private:
    WeakTarget<IStateController> _target;
};

}  // namespace level
