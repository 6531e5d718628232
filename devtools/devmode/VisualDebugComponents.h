#pragma once
// Registers the visual debugging markers' components by their document names.

namespace platform::engine {
class ComponentRegistry;
}

namespace devtools {

void RegisterVisualDebugComponents(platform::engine::ComponentRegistry& registry);

}  // namespace devtools
