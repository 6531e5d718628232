/*
 * Switches a skeleton's object on for the effect and off again. PlayEffect activates it and plays
 * _effectAnim once on track 0; the end of the animation hides nothing here, so the object stays
 * shown until StopEffect.
 */
#include "level/decoration/effects/AnimationStepEffectEntity.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void AnimationStepEffectEntity::OnAwake() {
    if (_skeletonAnimation != nullptr) _skeletonAnimation->gameObject().SetActive(false);
}

void AnimationStepEffectEntity::PlayEffect() {
    if (_skeletonAnimation == nullptr) return;
    // Activation comes first because waking may build the animation state; Initialize below is
    // needed only if it did not.
    _skeletonAnimation->gameObject().SetActive(true);
    // An object that was never active builds its state only when it wakes.
    if (!_skeletonAnimation->valid()) _skeletonAnimation->Initialize(false);
    if (auto* state = _skeletonAnimation->animationState()) state->SetAnimation(0, _effectAnim, false);
}

void AnimationStepEffectEntity::StopEffect() {
    if (_skeletonAnimation != nullptr) _skeletonAnimation->gameObject().SetActive(false);
}

void AnimationStepEffectEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("_skeletonAnimation", _skeletonAnimation);
    fields.Field("_effectAnim", _effectAnim);
}

}  // namespace level
