/*
 * Binds StaircaseEntity as the controller under its staircase and teleport interfaces, and the
 * same outline handler whatever task manager mode is passed in.
 */
#include "level/workers/teleports/StaircaseInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/handlers/outline/StaircaseOutlineHandler.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "platform/di/DiContainer.h"

namespace level {

void StaircaseInstaller::BindController() {
    BindControllerAs<StaircaseEntity, IStaircaseProvider, IStaircaseStateProvider, ITeleport>();
}

void StaircaseInstaller::BindOutlineHandler(ETaskManagerMode) { BindHandler<StaircaseOutlineHandler>(); }

}  // namespace level
