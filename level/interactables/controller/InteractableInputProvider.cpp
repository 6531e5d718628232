/*
 * Answers a hit test on an interactable's object by asking the state first, then the controller,
 * and falling back to its own object and the Simple type. AddTo sets both pointers.
 */
#include "level/interactables/controller/InteractableInputProvider.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

InteractableInputProvider& InteractableInputProvider::AddTo(platform::engine::SceneObject& object,
                                                            StateController& controller, BaseState* state) {
    // An existing provider is reused and repointed, so after two calls on one object the later
    // controller and state count.
    auto* provider = object.GetComponent<InteractableInputProvider>();
    if (provider == nullptr) provider = &object.AddComponent<InteractableInputProvider>();
    provider->_controller = &controller;
    provider->_state = state;
    return *provider;
}

platform::engine::SceneObject& InteractableInputProvider::GetGameObject() {
    if (_state != nullptr) {
        // A state without an input object answers with its own object; the controller is not asked
        // in that case.
        if (auto* object = _state->GetInputGameObject()) return *object;
        return _state->gameObject();
    }
    if (_controller != nullptr) {
        if (auto* object = _controller->GetInputGameObject()) return *object;
    }
    return gameObject();
}

app::EInputType InteractableInputProvider::GetInputType() const {
    if (_state != nullptr) return _state->GetInputType();
    return _controller != nullptr ? _controller->GetInputType() : app::EInputType::Simple;
}

}  // namespace level
