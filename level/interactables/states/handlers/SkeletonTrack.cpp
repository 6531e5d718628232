/*
 * Gives handlers one guarded way to read, replace or extend what plays on track 0. Set and Add
 * differ only in the call they pass to Play, which does the setup, the checks and the error
 * handling for both. Failures come back as nullptr after one log line, so a caller has to test the
 * result before using the entry.
 */
#include "level/interactables/states/handlers/SkeletonTrack.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/anim/TrackEntry.h"

namespace level::SkeletonTrack {

platform::anim::TrackEntry* Current(const platform::anim::SkeletonAnimation* animation) {
    // The animation state can be missing even when the component exists, so both are tested before
    // the track is read.
    if (animation == nullptr || animation->animationState() == nullptr) return nullptr;
    return animation->animationState()->GetCurrent(0);
}

namespace {

// Takes the actual track call as a functor, so Set and Add share the same failure path. A
// SkeletonException ends here; exceptions of other types pass through to the caller.
template <class F>
platform::anim::TrackEntry* Play(platform::anim::SkeletonAnimation& animation, const std::string& name,
                                 const platform::engine::SceneObject& owner, std::string_view who, F&& play) {
    try {
        // Inside the try block, so a SkeletonException from the setup is logged just like one from
        // the track call.
        animation.Initialize(false);
        if (animation.animationState() == nullptr) {
            LogDataError(who, "skeletal animation without data, can't play \"" + name + "\"", owner);
            return nullptr;
        }
        // The functors return a reference, which their "auto&" return type preserves; the address
        // is therefore that of the entry itself and not of a temporary copy.
        return &play(*animation.animationState());
    } catch (const platform::anim::SkeletonException& error) {
        LogDataError(who, error.what(), owner);
        return nullptr;
    }
}

}  // namespace

platform::anim::TrackEntry* Set(platform::anim::SkeletonAnimation& animation, const std::string& name, bool loop,
                                const platform::engine::SceneObject& owner, std::string_view who) {
    return Play(animation, name, owner, who,
                [&](platform::anim::AnimationState& state) -> auto& { return state.SetAnimation(0, name, loop); });
}

platform::anim::TrackEntry* Add(platform::anim::SkeletonAnimation& animation, const std::string& name, bool loop,
                                float delay, const platform::engine::SceneObject& owner, std::string_view who) {
    return Play(animation, name, owner, who, [&](platform::anim::AnimationState& state) -> auto& {
        return state.AddAnimation(0, name, loop, delay);
    });
}

void LogDataError(std::string_view who, const std::string& message, const platform::engine::SceneObject& owner) {
    core::LogSystem::Error("[" + std::string(who) + "] " + message, core::GameObjectExtensions::GetScenePath(owner));
}

}  // namespace level::SkeletonTrack
