/*
 * Adds two component types to a registry under fixed names, testing each name first so that a
 * repeated call changes nothing.
 */
#include "app/boot/BootComponents.h"

#include "app/boot/AutoLoadScene.h"
#include "app/boot/Initialize.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace app {

void RegisterBootComponents(platform::engine::ComponentRegistry& registry) {
    if (!registry.Contains("Initialize")) registry.Register<Initialize>("Initialize");
    if (!registry.Contains("AutoLoadScene")) registry.Register<AutoLoadScene>("AutoLoadScene");
}

}  // namespace app
