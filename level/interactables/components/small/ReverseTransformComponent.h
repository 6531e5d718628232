#pragma once
// Un-mirrors its object when its reference object is mirrored: on creation,
// a TargetTransform whose local x scale is below 0 negates this object's
// local x scale (y and z unchanged). Document field: "TargetTransform" (a
// scene path).

#include "platform/engine/objects/Behaviour.h"

namespace platform::engine {
class Transform;
}

namespace level {

class ReverseTransformComponent : public platform::engine::Behaviour {
public:
    platform::engine::Transform* TargetTransform = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
};

}  // namespace level
