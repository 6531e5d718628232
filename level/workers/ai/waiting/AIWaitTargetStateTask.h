#pragma once
// Holds the queue until the controller reaches the given state index.

#include "level/interactables/controller/StateController.h"
#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"

namespace level {

class AIWaitTargetStateTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitTargetStateTask, StateController*, int> {};

    AIWaitTargetStateTask(StateController* stateController, int numberState)
        : _stateController(stateController), _numberState(numberState) {}

    bool Tick(IAIFacade&) override {
        StateController* controller = _stateController.Get();
        // A controller that is gone never reaches the state: let the worker go.
        return controller == nullptr || controller->GetCurrentStateIndex() == _numberState;
    }

private:
    platform::engine::ObjectRef<StateController> _stateController;
    int _numberState;
    bool _forceStop = false;
};

}  // namespace level
