/*
 * Ties each animation state class to the name by which the component registry knows it.
 */
#include "level/interactables/states/animation/AnimationStateComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/animation/AnimationQueueState.h"
#include "level/interactables/states/animation/FadeInBaseState.h"
#include "level/interactables/states/animation/LastFarmTruckState.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

using platform::di::RegisterComponentOnce;

// The strings are lookup keys: renaming a class does not change them, but changing a string makes
// scene documents that use the old name miss their component. A new animation state needs its own
// line here.
void RegisterAnimationStateComponents(platform::engine::ComponentRegistry& registry) {
    RegisterComponentOnce<FadeInBaseState>(registry, "FadeInBaseState");
    RegisterComponentOnce<AnimationAfterInteractState>(registry, "AnimationAfterInteractState");
    RegisterComponentOnce<AnimationQueueState>(registry, "AnimationQueueState");
    RegisterComponentOnce<LastFarmTruckState>(registry, "LastFarmTruckState");
}

}  // namespace level
