#include "level/workers/teleports/TeleportComponents.h"

#include "level/interactables/InjectionDeps.h"

#include "level/workers/teleports/TeleportBaseState.h"
#include "level/workers/teleports/TeleportState.h"
#include "level/workers/teleports/TeleporterController.h"
#include "level/workers/teleports/TeleporterInstaller.h"
#include "level/workers/teleports/TeleporterMapEntity.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterTeleportComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<TeleporterInstaller>(registry, "TeleporterInstaller");
    platform::di::RegisterComponentOnce<TeleporterMapEntity>(registry, "TeleporterMapEntity");
    platform::di::RegisterComponentOnce<TeleportState>(registry, "TeleportState");
    platform::di::RegisterComponentOnce<TeleporterController>(registry, "TeleporterController");
    platform::di::RegisterComponentOnce<TeleportBaseState>(registry, "TeleportBaseState");
}

}  // namespace level
