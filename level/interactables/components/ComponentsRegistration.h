#pragma once
// Registers the view components and the controllers of this folder that
// scene documents name, for injection as well. Names already registered are
// left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterInteractableViewComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
