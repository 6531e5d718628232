#pragma once
// Runs code between two steps: Start calls the action with the worker and
// the step is finished at once.

#include "level/workers/ai/AITask.h"
#include "level/workers/ai/callbacks/AIAction.h"
#include "platform/di/PlaceholderFactory.h"


namespace level {

class AIFunctionTask : public AITask {
public:
    using Action = AIAction;
    class Factory : public platform::di::PlaceholderFactory<AIFunctionTask, Action> {};

    explicit AIFunctionTask(Action action) : _action(std::move(action)) {}

    void Start(IAIFacade& aiFacade) override {
        AITask::Start(aiFacade);
        if (_action) _action(aiFacade);
    }
    bool Tick(IAIFacade&) override { return true; }
    float LastTime() const override { return 0.0f; }

private:
    Action _action;
};

}  // namespace level
