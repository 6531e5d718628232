#pragma once
// A rotating or punching shake that repeats for ever from creation: Rotate
// swings to -_shakeForce degrees and back to -1 degree, one second each;
// Shake punches the rotation by 5 degrees 0.4 _length into each _length
// cycle. Another type is an argument-out-of-range error at creation.

#include "level/decoration/animators/ShakeComponentType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Sequence.h"

namespace level {

class ShakeTransformComponent : public platform::engine::Behaviour {
public:
    float _shakeForce = 0.0f;
    ShakeComponentType _movementType = ShakeComponentType::Rotate;
    float _length = 1.0f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    platform::tween::Sequence _sequence;
};

}  // namespace level
