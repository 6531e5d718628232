#pragma once
// Registers the level effects' components that their templates name, each
// once.

namespace platform::engine {
class ComponentRegistry;
}

namespace fx {

void RegisterEffectComponents(platform::engine::ComponentRegistry& registry);

}  // namespace fx
