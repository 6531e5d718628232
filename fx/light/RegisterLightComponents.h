#pragma once
// Registers the night-light components that scene documents name
// ("VisionComponent", "SmokeComponent", "SmokeLevelSettings",
// "ParticleForceField"), each once.

namespace platform::engine {
class ComponentRegistry;
}

namespace fx {

void RegisterLightComponents(platform::engine::ComponentRegistry& registry);

}  // namespace fx
