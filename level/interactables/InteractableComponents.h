#pragma once
// Registers the interactable components that scene documents and templates
// name (controllers, states, installers, tap handlers, small scene
// controllers and the visual state machine "StateMachine") with a Host's
// registry, for injection as well. Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterInteractableComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
