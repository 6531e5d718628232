/*
 * Runs two endless tweens on one object, a scale and a tilt, both started together and not touched
 * again by this component.
 */
#include "ui/windows/animations/ButtonAttentionAnimationComponent.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Shortcuts.h"

namespace ui {

// Both fields are read once here, so changing them later does not alter the running tweens.
void ButtonAttentionAnimationComponent::Start() {
    platform::engine::Transform& transform = gameObject().transform();
    // With the default ScaleMax of 1.05 the object grows for one second and shrinks back in the
    // next, since -1 loops for ever and Yoyo reverses every other pass.
    platform::tween::DOScale(transform, platform::engine::Vector3{1.0f, 1.0f, 1.0f} * ScaleMax, 1.0f)
        .SetLoops(-1, platform::tween::LoopType::Yoyo);
    platform::tween::DORotate(transform, {0.0f, 0.0f, RotateFinal}, 1.0f, platform::tween::RotateMode::Fast)
        .SetLoops(-1, platform::tween::LoopType::Yoyo);
}

void ButtonAttentionAnimationComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("ScaleMax", ScaleMax);
    fields.Field("RotateFinal", RotateFinal);
}

}  // namespace ui
