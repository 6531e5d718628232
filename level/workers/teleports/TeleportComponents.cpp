/*
 * Ties each component class of the tunnels, staircases, trolley and skin switcher to the name by
 * which scene documents ask for it. One function does all the work, with one call per class, so a
 * class and its name always stand side by side.
 */
#include "level/workers/teleports/TeleportComponents.h"

#include "level/interactables/InjectionDeps.h"

#include "level/workers/teleports/SimpleAnimationHandler.h"
#include "level/workers/teleports/SkinSwitcherEntity.h"
#include "level/workers/teleports/SkinSwitcherInstaller.h"
#include "level/workers/teleports/StaircaseBlockedHandler.h"
#include "level/workers/teleports/StaircaseBlockedState.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/teleports/StaircaseBuildingInstaller.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "level/workers/teleports/StaircaseInstaller.h"
#include "level/workers/teleports/StaircaseState.h"
#include "level/workers/teleports/TeleportBaseState.h"
#include "level/workers/teleports/TeleportState.h"
#include "level/workers/teleports/TeleporterController.h"
#include "level/workers/teleports/TeleporterInstaller.h"
#include "level/workers/teleports/TeleporterMapEntity.h"
#include "level/workers/teleports/TrolleyState.h"
#include "level/workers/teleports/TrolleyWorkerAnimationHandler.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

// The string is what a document holds, so when a class is renamed its string must stay, or
// documents written earlier no longer name a registered component. A new component needs both its
// include and a line here.
void RegisterTeleportComponents(platform::engine::ComponentRegistry& registry) {
    // TeleporterInstaller binds the TeleporterMapEntity found on its own object, so a map tunnel's
    // document names these two on the same object.
    platform::di::RegisterComponentOnce<TeleporterInstaller>(registry, "TeleporterInstaller");
    platform::di::RegisterComponentOnce<TeleporterMapEntity>(registry, "TeleporterMapEntity");
    platform::di::RegisterComponentOnce<TeleportState>(registry, "TeleportState");
    platform::di::RegisterComponentOnce<TeleporterController>(registry, "TeleporterController");
    // Not interchangeable with "TeleportState": TeleporterController searches for
    // TeleportBaseState, while TeleporterMapEntity casts to TeleportState, and neither class
    // derives from the other. An entrance with the wrong name of the two gets no TeleporterPart,
    // and its tunnel never reacts there.
    platform::di::RegisterComponentOnce<TeleportBaseState>(registry, "TeleportBaseState");
    platform::di::RegisterComponentOnce<StaircaseInstaller>(registry, "StaircaseInstaller");
    platform::di::RegisterComponentOnce<StaircaseEntity>(registry, "StaircaseEntity");
    platform::di::RegisterComponentOnce<StaircaseState>(registry, "StaircaseState");
    platform::di::RegisterComponentOnce<StaircaseBlockedState>(registry, "StaircaseBlockedState");
    platform::di::RegisterComponentOnce<StaircaseBuildingInstaller>(registry, "StaircaseBuildingInstaller");
    platform::di::RegisterComponentOnce<StaircaseBuildingEntity>(registry, "StaircaseBuildingEntity");
    platform::di::RegisterComponentOnce<StaircaseBlockedHandler>(registry, "StaircaseBlockedHandler");
    platform::di::RegisterComponentOnce<SimpleAnimationHandler>(registry, "SimpleAnimationHandler");
    platform::di::RegisterComponentOnce<TrolleyState>(registry, "TrolleyState");
    platform::di::RegisterComponentOnce<TrolleyWorkerAnimationHandler>(registry, "TrolleyWorkerAnimationHandler");
    platform::di::RegisterComponentOnce<SkinSwitcherInstaller>(registry, "SkinSwitcherInstaller");
    platform::di::RegisterComponentOnce<SkinSwitcherEntity>(registry, "SkinSwitcherEntity");
}

}  // namespace level
