/*
 * Fills a component registry with the light components under the names scene documents use, and
 * leaves a name that is already there as it is, so a repeated call adds nothing.
 */
#include "fx/light/RegisterLightComponents.h"

#include "fx/light/LightSystem.h"
#include "fx/light/ParticleForceField.h"
#include "fx/light/SmokeComponent.h"
#include "fx/light/SmokeLevelSettings.h"
#include "fx/light/VisionComponent.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace fx {

void RegisterLightComponents(platform::engine::ComponentRegistry& registry) {
    // These two have a Construct that takes the LightSystem, so they go through the container's
    // registration helper.
    platform::di::RegisterComponentOnce<VisionComponent>(registry, "VisionComponent");
    platform::di::RegisterComponentOnce<SmokeLevelSettings>(registry, "SmokeLevelSettings");
    // These two have no Construct to inject, so the plain registry call is enough; the Contains
    // test does the once-only part by hand.
    if (!registry.Contains("SmokeComponent")) registry.Register<SmokeComponent>("SmokeComponent");
    if (!registry.Contains("ParticleForceField")) registry.Register<ParticleForceField>("ParticleForceField");
}

}  // namespace fx
