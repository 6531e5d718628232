/*
 * Turns a scene object into a registered circle of light with an animated sprite. Construct sets
 * the final size and stores the light system, OnEnable registers and animates, and Start registers
 * again for lights that begin on. The order matters: Appear takes the scale it finds as its
 * target, and Register does nothing until the light system is stored.
 */
#include "fx/light/VisionComponent.h"

#include "fx/light/LightSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"

namespace fx {

void VisionComponent::Construct(LightSystem* lightSystem) {
    if (auto* sprite = GetComponent<platform::engine::SpriteRenderer>()) {
        sprite->SetEnabled(true);
        // Radius 2 with ScaleFactor 1.5 gives a scale of 3 on all axes. Only the sprite is scaled
        // by it; the registered circle keeps the plain Radius.
        const float scale = Radius * ScaleFactor;
        transform().SetLocalScale({scale, scale, scale});
    }
    _lightSystem = lightSystem;
    if (!ActiveOnStart) gameObject().SetActive(false);
}

void VisionComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("ActiveOnStart", ActiveOnStart);
    fields.Field("Radius", Radius);
    fields.Field("ScaleFactor", ScaleFactor);
}

void VisionComponent::OnEnable() {
    Register();
    Appear();
}

void VisionComponent::Start() {
    // An OnEnable that ran before Construct found no light system and registered nothing; this
    // call makes up for it.
    if (ActiveOnStart) Register();
}

void VisionComponent::Register() {
    if (_lightSystem == nullptr) return;
    const platform::engine::Vector3 at = transform().position();
    _lightSystem->RegisterLight(at.x, at.y, Radius, gameObject().scene());
}

void VisionComponent::Appear() {
    auto* sprite = GetComponent<platform::engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    // Read before the scale is zeroed, since this is the value the tween grows back to.
    const platform::engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale({0, 0, 0});
    platform::tween::DOScale(transform(), scale, 0.5f);
    // Starts fully transparent; the fade outlasts the growth by a second, so the sprite has its
    // full size while still brightening.
    sprite->SetColor({1, 1, 1, 0});
    platform::tween::DOFade(*sprite, 1.0f, 1.5f);
}

}  // namespace fx
