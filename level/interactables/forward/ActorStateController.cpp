/*
 * Picks the actor's skeletal animations from the resources delivered to it. TryAnimate chooses a
 * resource, has Play start its one-shot clip followed by the idle loop, and records the choice in
 * one of two flags. GetCurrentAnimation later reads those flags to name the clip that fits what
 * the actor already holds. The flags start false, and nothing here sets them back.
 */
#include "level/interactables/forward/ActorStateController.h"

#include "level/interactables/states/accumulation/AccumulateExecutor.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>

namespace level {

void ActorStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("RunAnimationName", RunAnimationName);
    fields.Field("DressUpAnimationName", DressUpAnimationName);
    fields.Field("ActorSpeedMultiplier", ActorSpeedMultiplier);
    fields.Field("FirstResource", FirstResource);
    fields.Field("FirstResourceAnim", FirstResourceAnim);
    fields.Field("FirstWithSecondResourceAnim", FirstWithSecondResourceAnim);
    fields.Field("FirstResourceIdleAnim", FirstResourceIdleAnim);
    fields.Field("SecondResource", SecondResource);
    fields.Field("SecondResourceAnim", SecondResourceAnim);
    fields.Field("SecondWithFirstResourceAnim", SecondWithFirstResourceAnim);
    fields.Field("SecondResourceIdleAnim", SecondResourceIdleAnim);
}

void ActorStateController::Play(const std::string& once, const std::string& idle) {
    auto* state = StateAs<BaseState>();
    platform::anim::SkeletonAnimation* animation = state != nullptr ? state->GetAnimator() : nullptr;
    // A current state that is not a BaseState, or one without a ready animation, makes the call a
    // silent no-op.
    if (animation == nullptr || animation->animationState() == nullptr) return;
    platform::anim::TrackEntry& entry = animation->animationState()->SetAnimation(0, once, false);
    // The callback runs after Play has returned, so it holds its own copy of the idle name rather
    // than the reference parameter. The animation state is looked up again because it may be gone
    // by then.
    entry.Complete = [animation, idle](platform::anim::TrackEntry&) {
        if (animation->animationState() != nullptr) animation->animationState()->SetAnimation(0, idle, true);
    };
}

void ActorStateController::TryAnimate(const ResourceStacks& stacks, const AccumulateExecutor& executor) {
    if (!executor.IsNeedResources()) return;
    auto has = [&](EResourceType type) {
        return std::any_of(stacks.begin(), stacks.end(), [type](const ResourceStack& s) { return s.ResourceType == type; });
    };
    // The first resource wins when both arrive together. If its clip name is empty, the test fails
    // and the second resource gets its chance, so a delivery of both can still play the second
    // clip.
    if (has(FirstResource) && !FirstResourceAnim.empty()) {
        Play(FirstResourceAnim, FirstResourceIdleAnim);
        // The flag is set after Play whether or not an animation was there to start.
        _haveFirstResource = true;
        return;
    }
    if (has(SecondResource) && !SecondResourceAnim.empty()) {
        Play(SecondResourceAnim, SecondResourceIdleAnim);
        _haveSecondResource = true;
    }
}

std::string ActorStateController::GetCurrentAnimation() const {
    // The first flag is tested before the second, so with both set the answer is
    // SecondWithFirstResourceAnim. With neither set the actor falls back to its dress-up clip.
    if (_haveFirstResource) return SecondWithFirstResourceAnim;
    if (_haveSecondResource) return FirstWithSecondResourceAnim;
    return DressUpAnimationName;
}

}  // namespace level
