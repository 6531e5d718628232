/*
 * Registers the SkeletonGraphic component by name, skipping a registry that already has it.
 */
#include "platform/anim/SkeletonGraphic.h"

namespace platform::anim {

void RegisterAnimInterfaceComponents(engine::ComponentRegistry& registry) {
    if (!registry.Contains("SkeletonGraphic")) registry.Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace platform::anim
