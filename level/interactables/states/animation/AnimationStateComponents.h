#pragma once
// Registers the animation states for scene documents and injection. Names
// already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterAnimationStateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
