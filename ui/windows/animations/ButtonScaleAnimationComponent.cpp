/*
 * Shrinks or grows a target while it is pressed: pointer down tweens to the end scale and pointer
 * up tweens back to the start scale, both through ScaleTo and one shared sequence.
 */
#include "ui/windows/animations/ButtonScaleAnimationComponent.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace ui {

void ButtonScaleAnimationComponent::Awake() {
    if (TargetTransform.Get() == nullptr) TargetTransform = &gameObject();
    // The resting scale is captured once. If the target is rescaled later, SetStartScale has to be
    // called, or pointer up returns it to the old size.
    SetStartScale(TargetTransform->transform().localScale());
}

void ButtonScaleAnimationComponent::SetStartScale(const platform::engine::Vector3& scale) {
    _startScale = scale;
    // Worked out here alone, so a later change to ScaleMultiply has no effect until SetStartScale
    // runs again.
    _endScale = scale * ScaleMultiply;
}

void ButtonScaleAnimationComponent::TryForceComplete() {
    if (_sequence.IsActive()) _sequence.Complete(true);
}

void ButtonScaleAnimationComponent::ScaleTo(const platform::engine::Vector3& scale) {
    // Finishing the running tween first keeps two tweens from driving the same scale. A release
    // 0.05 seconds into a press jumps to the end scale, then eases back over 0.1 seconds.
    TryForceComplete();
    platform::engine::SceneObject* target = TargetTransform.Get();
    if (target == nullptr) return;
    _sequence = platform::tween::Tween::Sequence().Append(
        platform::tween::DOScale(target->transform(), scale, 0.1f).SetEase(platform::tween::Ease::Linear));
}

void ButtonScaleAnimationComponent::OnPointerDown(const platform::ui::PointerEventData&) { ScaleTo(_endScale); }

void ButtonScaleAnimationComponent::OnPointerUp(const platform::ui::PointerEventData&) { ScaleTo(_startScale); }

void ButtonScaleAnimationComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("ScaleMultiply", ScaleMultiply);
    fields.Field("TargetTransform", TargetTransform);
}

}  // namespace ui
