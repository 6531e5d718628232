/*
 * Ties eight state classes to the strings that scene documents use for them, one
 * RegisterComponentOnce call per class. The state headers only forward-declare IMovementProvider,
 * IPathGraph and BuildingManager, which appear in their Construct parameters, so the includes here
 * bring in the full types where the registration templates are instantiated.
 */
#include "level/interactables/states/flow/FlowStateComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/flow/DinosaurHungryState.h"
#include "level/interactables/states/flow/FinishedTargetObjectState.h"
#include "level/interactables/states/flow/LadderBaseState.h"
#include "level/interactables/states/flow/LadderPlaceBaseState.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/flow/PaddockCowState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/flow/ShipBoatState.h"
#include "level/interactables/kinds/movers/IMovementProvider.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"

namespace level {

using platform::di::RegisterComponentOnce;

// A new flow state needs its own line here. The string is independent of the C++ name: when a
// class is renamed, its string has to stay as it is for existing scenes to find it.
void RegisterFlowStateComponents(platform::engine::ComponentRegistry& registry) {
    RegisterComponentOnce<FinishedTargetObjectState>(registry, "FinishedTargetObjectState");
    RegisterComponentOnce<RepeatState>(registry, "RepeatState");
    RegisterComponentOnce<OccupiedState>(registry, "OccupiedState");
    RegisterComponentOnce<DinosaurHungryState>(registry, "DinosaurHungryState");
    RegisterComponentOnce<PaddockCowState>(registry, "PaddockCowState");
    RegisterComponentOnce<ShipBoatState>(registry, "ShipBoatState");
    RegisterComponentOnce<LadderBaseState>(registry, "LadderBaseState");
    RegisterComponentOnce<LadderPlaceBaseState>(registry, "LadderPlaceBaseState");
}

}  // namespace level
