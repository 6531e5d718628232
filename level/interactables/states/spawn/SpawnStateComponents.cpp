/*
 * Fills a component registry with the spawn state classes, each under a string equal to its class
 * name.
 */
#include "level/interactables/states/spawn/SpawnStateComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/spawn/SpawnFloodedState.h"
#include "level/interactables/states/spawn/SpawnRunnerWorkerState.h"
#include "level/interactables/states/spawn/SpawnRunnerWorkerToTargetState.h"
#include "level/interactables/states/spawn/SpawnWorkerState.h"
#include "level/interactables/states/spawn/SpawnWorkerWithFoundState.h"
// Complete types of what the states take in Construct.
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

// The strings are the lookup keys of scene documents, so a class may be renamed while its string
// must stay. A new spawn state needs its own line here and its header above, since the template is
// instantiated with the class itself.
void RegisterSpawnStateComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<SpawnWorkerState>(registry, "SpawnWorkerState");
    platform::di::RegisterComponentOnce<SpawnFloodedState>(registry, "SpawnFloodedState");
    platform::di::RegisterComponentOnce<SpawnRunnerWorkerState>(registry, "SpawnRunnerWorkerState");
    platform::di::RegisterComponentOnce<SpawnRunnerWorkerToTargetState>(registry, "SpawnRunnerWorkerToTargetState");
    platform::di::RegisterComponentOnce<SpawnWorkerWithFoundState>(registry, "SpawnWorkerWithFoundState");
}

}  // namespace level
