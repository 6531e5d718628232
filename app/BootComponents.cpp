/*
 * Registers the two boot components by name, skipping names already present, so a repeated call
 * keeps the earlier registration.
 */
#include "app/BootComponents.h"

#include "app/AutoLoadScene.h"
#include "app/Initialize.h"
#include "platform/engine/ComponentRegistry.h"

namespace app {

void RegisterBootComponents(platform::engine::ComponentRegistry& registry) {
    if (!registry.Contains("Initialize")) registry.Register<Initialize>("Initialize");
    if (!registry.Contains("AutoLoadScene")) registry.Register<AutoLoadScene>("AutoLoadScene");
}

}  // namespace app
