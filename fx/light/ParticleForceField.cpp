/*
 * Counts DisableTimeout down by frame time and switches the object off when it reaches zero; Start
 * flattens the position first.
 */
#include "fx/light/ParticleForceField.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace fx {

void ParticleForceField::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("DisableTimeout", DisableTimeout);
}

void ParticleForceField::Start() {
    const platform::engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y, 0});
}

// The field itself is the running counter: 1.0 with frames of 0.25 s gives 0.75, 0.5, 0.25, 0, so
// the fourth Update switches the object off. Nothing refills it, so an object enabled again goes
// off at its next Update.
void ParticleForceField::Update() {
    DisableTimeout -= platform::engine::Time::deltaTime();
    if (DisableTimeout <= 0.0f) gameObject().SetActive(false);
}

}  // namespace fx
