#pragma once
// Hides a list of objects for good once work starts on the interactable
// while the handler's state (the first BaseState on its object or above) is
// the current one. Work on another state hides nothing.
//
// Protocol: Construct subscribes TaskStatusChangedSignal; OnDestroy
// unsubscribes. Objects destroyed meanwhile are skipped.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <vector>

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;
class StateController;
struct TaskStatusChangedSignal;

class HideOnStartInteractHandler : public platform::engine::Behaviour {
public:
    // Designer.
    std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>> _needHiddenGameObjects;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, StateController& stateController);

protected:
    void OnDestroy() override;

private:
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);

    StateController* _stateController = nullptr;
    BaseState* _parentBaseState = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace level
