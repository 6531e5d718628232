/*
 * Chains two animations on track 0 of a skeleton: the start animation plays once, and its
 * completion handler replaces it with the looping idle. Standard exceptions from either step
 * become log warnings and do not reach the caller.
 */
#include "ui/framework/controls/UiAnimationController.h"

#include "core/logging/LogSystem.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <exception>

namespace ui {

void UiAnimationController::PlayAnimation() {
    platform::anim::SkeletonAnimation* animator = _animator.Get();
    platform::anim::AnimationState* state = animator != nullptr ? animator->animationState() : nullptr;
    // A missing animator or state ends the call quietly, without a warning.
    if (state == nullptr) return;
    try {
        platform::anim::TrackEntry& entry = state->SetAnimation(0, _startAnimationName, false);
        // The handler runs later, so it captures a reference it can test and a copy of the idle
        // name, and does not depend on this controller still existing.
        platform::engine::ObjectRef<platform::anim::SkeletonAnimation> weak(animator);
        const std::string idle = _idleAnimationName;
        entry.AddComplete([weak, idle](platform::anim::TrackEntry&) {
            platform::anim::SkeletonAnimation* alive = weak.Get();
            if (alive == nullptr || alive->animationState() == nullptr) return;
            // The outer try has been left by the time this runs, so the handler needs its own.
            try {
                alive->animationState()->SetAnimation(0, idle, true);
            } catch (const std::exception& error) {
                core::LogSystem::Warning("UiAnimationController: ", error.what());
            }
        });
    } catch (const std::exception& error) {
        core::LogSystem::Warning("UiAnimationController: ", error.what());
    }
}

void UiAnimationController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_startAnimationName", _startAnimationName);
    fields.Field("_idleAnimationName", _idleAnimationName);
    fields.Field("_animator", _animator);
}

}  // namespace ui
