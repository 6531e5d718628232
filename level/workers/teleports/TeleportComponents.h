#pragma once
// Registers the teleports' components that scene documents name:
// "TeleporterInstaller", "TeleporterMapEntity", "TeleportState",
// "TeleporterController", "TeleportBaseState".

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterTeleportComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
