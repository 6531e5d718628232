/*
 * Builds one endlessly looping tween sequence in Awake, picked by _movementType, and keeps its
 * handle so that OnDestroy can kill it. Awake reads the fields once, so changing them later
 * doesn't alter a sequence that already runs.
 */
#include "level/decoration/animators/ShakeTransformComponent.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <stdexcept>
#include <string>

namespace level {

void ShakeTransformComponent::Awake() {
    platform::engine::Transform& target = transform();
    switch (_movementType) {
        case ShakeComponentType::Rotate:
            _sequence = platform::tween::Tween::Sequence()
                            .Append(platform::tween::DOLocalRotate(target, {0, 0, -_shakeForce}, 1.0f))
                            .Append(platform::tween::DOLocalRotate(target, {0, 0, -1}, 1.0f))
                            .SetLoops(-1)
                            .SetTarget(gameObject());
            return;
        case ShakeComponentType::Shake:
            // The two waits add up to _length and the punch takes its own 0.5 seconds on top: with
            // _length 1 a cycle lasts 0.4 + 0.5 + 0.6 = 1.5 seconds.
            _sequence = platform::tween::Tween::Sequence()
                            .AppendInterval(0.4f * _length)
                            .Append(platform::tween::DOPunchRotation(target, {0, 0, 5}, 0.5f, 10, 1.0f))
                            .AppendInterval(0.6f * _length)
                            .SetLoops(-1)
                            .SetTarget(gameObject());
            return;
    }
    // Both cases return, so this is reached only by a number that matches neither enumerator.
    throw std::out_of_range("[ShakeTransformComponent] _movementType " +
                            std::to_string(static_cast<int>(_movementType)) + " is out of range");
}

void ShakeTransformComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_shakeForce", _shakeForce);
    fields.Field("_movementType", _movementType);
    fields.Field("_length", _length);
}

}  // namespace level
