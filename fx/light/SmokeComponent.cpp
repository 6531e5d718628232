/*
 * Settles a smoke particle object against its light in two steps: Awake decides whether the smoke
 * exists at all, and Start places what is left. Both references may be empty.
 */
#include "fx/light/SmokeComponent.h"

#include "fx/light/VisionComponent.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace fx {

void SmokeComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("SmokeParticle", SmokeParticle);
    fields.Field("VisionComponent", VisionComponent);
}

void SmokeComponent::Awake() {
    // The fx:: is needed: inside the class the field VisionComponent hides the type of the same
    // name.
    fx::VisionComponent* light = VisionComponent.Get();
    platform::engine::SceneObject* particle = SmokeParticle.Get();
    // Without a light, or with one that starts off, the smoke stays.
    if (light != nullptr && light->ActiveOnStart && particle != nullptr) {
        platform::engine::Object::Destroy(particle);
    }
}

void SmokeComponent::Start() {
    platform::engine::SceneObject* particle = SmokeParticle.Get();
    // Awake may have asked for the particle's destruction while the reference still reaches it, so
    // that case is skipped along with an empty reference.
    if (particle == nullptr || particle->IsBeingDestroyed()) return;
    const platform::engine::Vector3 at = transform().position();
    particle->transform().SetPosition({at.x, at.y, 0});
}

}  // namespace fx
