#pragma once
// Registers the teleports' components that scene documents name:
// "TeleporterInstaller", "TeleporterMapEntity", "TeleportState",
// "TeleporterController", "TeleportBaseState", and the staircases'
// "StaircaseInstaller", "StaircaseEntity", "StaircaseState",
// "StaircaseBlockedState", "StaircaseBlockedHandler", "SimpleAnimationHandler",
// "StaircaseBuildingInstaller", "StaircaseBuildingEntity" (a staircase that is a worker home),
// the trolley's "TrolleyState" and "TrolleyWorkerAnimationHandler" (a seat),
// and the skin switcher's "SkinSwitcherInstaller", "SkinSwitcherEntity".

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterTeleportComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
