/*
 * Registers the two context types with the engine alone, so they get no injector, and leaves names
 * already taken as they are.
 */
#include "platform/di/ComponentRegistration.h"

#include "platform/di/ObjectContext.h"
#include "platform/di/SceneContext.h"

namespace platform::di {

void RegisterContextComponents(engine::ComponentRegistry& registry) {
    if (!registry.Contains("SceneContext")) registry.Register<SceneContext>("SceneContext");
    if (!registry.Contains("ObjectContext")) registry.Register<ObjectContext>("ObjectContext");
}

}  // namespace platform::di
