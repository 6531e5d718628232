#include "level/workers/teleports/TeleportComponents.h"

#include "level/workers/teleports/TeleportState.h"
#include "level/workers/teleports/TeleporterInstaller.h"
#include "level/workers/teleports/TeleporterMapEntity.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterTeleportComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<TeleporterInstaller>(registry, "TeleporterInstaller");
    platform::di::RegisterComponentOnce<TeleporterMapEntity>(registry, "TeleporterMapEntity");
    platform::di::RegisterComponentOnce<TeleportState>(registry, "TeleportState");
}

}  // namespace level
