/*
 * Gathers the component registrars of a level into one call, so a registry is ready for level
 * scene documents after it. It holds no state of its own: each group is added by its own function,
 * and two single components are added directly at the end. A new group of level components has to
 * be called from here to be covered by that one call.
 */
#include "level/context/LevelComponents.h"

#include "level/decoration/DecorationComponents.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/components/ComponentsRegistration.h"
#include "level/interactables/kinds/KindComponents.h"
#include "level/interactables/states/animation/AnimationStateComponents.h"
#include "level/interactables/states/enemy/EnemyStateComponents.h"
#include "level/interactables/states/flow/FlowStateComponents.h"
#include "level/interactables/states/handlers/StateHandlerComponents.h"
#include "level/interactables/states/moving/MovingStateComponents.h"
#include "level/interactables/states/spawn/SpawnStateComponents.h"
#include "level/interactables/states/spawnmove/SpawnMoveStateComponents.h"
#include "level/workers/kinds/WorkerKindComponents.h"
#include "level/workers/paths/PathServiceInstaller.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerComponents.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace level {

void RegisterLevelComponents(platform::engine::ComponentRegistry& registry) {
    // The container's own context components, which the level groups below do not include.
    platform::di::RegisterContextComponents(registry);
    RegisterInteractableComponents(registry);
    RegisterInteractableViewComponents(registry);
    RegisterControllerKindComponents(registry);
    RegisterAnimationStateComponents(registry);
    RegisterEnemyStateComponents(registry);
    RegisterFlowStateComponents(registry);
    RegisterStateHandlerComponents(registry);
    RegisterMovingStateComponents(registry);
    RegisterSpawnStateComponents(registry);
    RegisterSpawnMoveStateComponents(registry);
    // Not a registrar of shared kinds: only once per registry.
    if (!registry.Contains("WorkerInstaller")) RegisterWorkerComponents(registry);
    // Outside the test above: the worker kinds are registered on every call, even when the
    // WorkerInstaller name was already present and the group before was skipped.
    RegisterWorkerKindComponents(registry);
    RegisterDecorationComponents(registry);
    // Added by class, not through a group. The string is the name looked up in the registry, so
    // renaming the class must leave it as it is.
    platform::di::RegisterComponentOnce<WayPoint>(registry, "WayPoint");
    platform::di::RegisterComponentOnce<PathServiceInstaller>(registry, "PathServiceInstaller");
}

}  // namespace level
