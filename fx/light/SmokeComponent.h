#pragma once
// A patch of smoke cleared by a light: when the light starts on, the smoke
// particle object is destroyed at once; otherwise, on the first frame, the
// particle is put at this object's x and y on z 0.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::engine {
class SceneObject;
}

namespace fx {

class VisionComponent;

class SmokeComponent : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::engine::SceneObject> SmokeParticle;
    platform::engine::ObjectRef<fx::VisionComponent> VisionComponent;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace fx
