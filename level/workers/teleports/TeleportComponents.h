#pragma once
// Registers the teleports' components that scene documents name:
// "TeleporterInstaller", "TeleporterMapEntity", "TeleportState".

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterTeleportComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
