/*
 * Binds each state handler class to the name under which the component registry knows it. All the
 * work is a flat list of RegisterComponentOnce calls on the registry passed in, and no call uses
 * the result of another. The handler headers are included because the classes serve as template
 * arguments here. Adding a handler to this group takes both its include and a line in the list.
 */
#include "level/interactables/states/handlers/StateHandlerComponents.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/handlers/AccumulatorAnimationHandler.h"
#include "level/interactables/states/handlers/AccumulatorIconHandler.h"
#include "level/interactables/states/handlers/AccumulatorStepAnimationHandler.h"
#include "level/interactables/states/handlers/HideOnStartInteractHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationAndSpriteProducingHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationPauseIdleHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationProducingHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationRacoonInTrash.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipBoatHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipPassenger.h"
#include "level/interactables/states/handlers/SkeletonAnimationWaitInteractHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationWhileProducingHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationWorkerProducingHandler.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

using platform::di::RegisterComponentOnce;

void RegisterStateHandlerComponents(platform::engine::ComponentRegistry& registry) {
    // The class and its name are given separately, and the compiler can't tell when they disagree.
    // After renaming a class, check the string as well: it is the registered name, and scene
    // documents refer to components by it.
    RegisterComponentOnce<SkeletonAnimationProducingHandler>(registry, "SkeletonAnimationProducingHandler");
    RegisterComponentOnce<SkeletonAnimationAndSpriteProducingHandler>(registry,
                                                                      "SkeletonAnimationAndSpriteProducingHandler");
    // This handler and the next have names that differ in a single word, While against Worker, yet
    // they are separate classes; keep each template argument paired with its own string when
    // editing.
    RegisterComponentOnce<SkeletonAnimationWhileProducingHandler>(registry, "SkeletonAnimationWhileProducingHandler");
    RegisterComponentOnce<SkeletonAnimationWorkerProducingHandler>(registry, "SkeletonAnimationWorkerProducingHandler");
    RegisterComponentOnce<SkeletonAnimationWaitInteractHandler>(registry, "SkeletonAnimationWaitInteractHandler");
    RegisterComponentOnce<SkeletonAnimationPauseIdleHandler>(registry, "SkeletonAnimationPauseIdleHandler");
    RegisterComponentOnce<SkeletonAnimationRacoonInTrash>(registry, "SkeletonAnimationRacoonInTrash");
    RegisterComponentOnce<SkeletonAnimationShipPassenger>(registry, "SkeletonAnimationShipPassenger");
    RegisterComponentOnce<SkeletonAnimationShipBoatHandler>(registry, "SkeletonAnimationShipBoatHandler");
    RegisterComponentOnce<HideOnStartInteractHandler>(registry, "HideOnStartInteractHandler");
    // The accumulator handlers go through the same call as the skeletal ones, so a second run of
    // this function leaves their names alone too.
    RegisterComponentOnce<AccumulatorAnimationHandler>(registry, "AccumulatorAnimationHandler");
    RegisterComponentOnce<AccumulatorIconHandler>(registry, "AccumulatorIconHandler");
    RegisterComponentOnce<AccumulatorStepAnimationHandler>(registry, "AccumulatorStepAnimationHandler");
}

}  // namespace level
