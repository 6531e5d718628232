/*
 * Binds StaircaseBuildingEntity as the sub-container's controller, and lists beside the staircase
 * and teleport interfaces those of a building that houses workers and gives them positions.
 */
#include "level/workers/teleports/StaircaseBuildingInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "platform/di/DiContainer.h"

namespace level {

void StaircaseBuildingInstaller::BindController() {
    BindControllerAs<StaircaseBuildingEntity, StaircaseEntity, IStaircaseProvider, IStaircaseStateProvider, ITeleport,
                     IWorkerProviderBuilding, IBuilding, IWorkerPositionProvider>();
}

}  // namespace level
