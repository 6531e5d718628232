#pragma once
// What the input managers' hit test finds on an interactable's objects: the
// controller adds one to its own object and to each state's object, and it
// answers with the controller's (or that state's) input object and type.

#include "app/input/IInputProvider.h"
#include "platform/engine/objects/Behaviour.h"

namespace level {

class BaseState;
class StateController;

class InteractableInputProvider : public platform::engine::Behaviour, public app::IInputProvider {
public:
    // Adds one to `object` unless it already has one; `state` may be nullptr.
    static InteractableInputProvider& AddTo(platform::engine::SceneObject& object, StateController& controller,
                                            BaseState* state);

    platform::engine::SceneObject& GetGameObject() override;
    app::EInputType GetInputType() const override;

private:
    StateController* _controller = nullptr;
    BaseState* _state = nullptr;
};

}  // namespace level
