/*
 * Ties the enemy spawn state classes to the names under which a component registry creates them.
 */
#include "level/interactables/states/enemy/EnemyStateComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/enemy/SpawnEnemyState.h"
#include "level/interactables/states/enemy/SpawnEnemyWithCustomComponentState.h"
#include "level/interactables/states/enemy/SpawnManyEnemyState.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"

namespace level {

using platform::di::RegisterComponentOnce;

void RegisterEnemyStateComponents(platform::engine::ComponentRegistry& registry) {
    // The string is what scene documents refer to, so it has to stay the same even if the class is
    // renamed.
    RegisterComponentOnce<SpawnEnemyState>(registry, "SpawnEnemyState");
    RegisterComponentOnce<SpawnEnemyWithCustomComponentState>(registry, "SpawnEnemyWithCustomComponentState");
    RegisterComponentOnce<SpawnManyEnemyState>(registry, "SpawnManyEnemyState");
}

}  // namespace level
