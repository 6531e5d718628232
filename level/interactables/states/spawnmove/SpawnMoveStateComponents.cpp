/*
 * Makes both spawn-and-move states available to the component registry under their class names,
 * with one registration call per state.
 */
#include "level/interactables/states/spawnmove/SpawnMoveStateComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/spawnmove/SpawnAndMoveBigObjectState.h"
#include "level/interactables/states/spawnmove/SpawnAndMoveObjectState.h"
// Complete types of what the states take in Construct.
#include "level/tasks/manager/TaskManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"

namespace level {

void RegisterSpawnMoveStateComponents(platform::engine::ComponentRegistry& registry) {
    // The string is the key scene documents use, so it has to stay even if the class is renamed.
    platform::di::RegisterComponentOnce<SpawnAndMoveObjectState>(registry, "SpawnAndMoveObjectState");
    platform::di::RegisterComponentOnce<SpawnAndMoveBigObjectState>(registry, "SpawnAndMoveBigObjectState");
}

}  // namespace level
