/*
 * Binds two mover classes to text names in the caller's registry; the strings must match the
 * spelling in scene documents, or those components are not found by name.
 */
#include "level/interactables/states/moving/MovingStateComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/moving/DirectMovingState.h"
#include "level/interactables/states/moving/MovingObjectsState.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterMovingStateComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<MovingObjectsState>(registry, "MovingObjectsState");
    platform::di::RegisterComponentOnce<DirectMovingState>(registry, "DirectMovingState");
}

}  // namespace level
