/*
 * Plays a spawner's throw and hands the moment of release back through a callback. PlayThrow
 * starts the animation and attaches the callback, and QueueIdle appends the loop on the same
 * track, so it belongs after PlayThrow. Both turn exceptions from the animation into log entries,
 * so a bad name does not stop the spawner.
 */
#include "level/interactables/states/enemy/EnemyThrow.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"

#include <exception>
#include <utility>

namespace level {
namespace {

void LogFailure(const std::string& what, const std::string& name, const platform::engine::SceneObject& owner) {
    core::LogSystem::Error("[EnemySpawn] " + what + " \"" + name + "\" on " +
                           core::GameObjectExtensions::GetScenePath(owner));
}

}  // namespace

platform::anim::TrackEntry* PlayThrow(platform::anim::SkeletonAnimation* animation, const std::string& name,
                                      bool releaseOnEvent, std::function<void()> release,
                                      const platform::engine::SceneObject& owner) {
    // Covers both a missing component and one without a state.
    platform::anim::AnimationState* state = animation != nullptr ? animation->animationState() : nullptr;
    if (state == nullptr) {
        LogFailure("No skeletal animation for the throw", name, owner);
        return nullptr;
    }
    try {
        platform::anim::TrackEntry& entry = state->SetAnimation(0, name, false);
        // With events, release runs once for each event of the throw, so an animation with two
        // events releases twice. The listener keeps its own copy of the callback, and whatever
        // that captures must live as long as the entry can fire.
        if (releaseOnEvent) {
            entry.AddEvent([release](platform::anim::TrackEntry&, const auto&) { release(); });
        } else {
            entry.AddComplete([release](platform::anim::TrackEntry&) { release(); });
        }
        return &entry;
    } catch (const std::exception& error) {
        LogFailure(std::string("Can't play the throw (") + error.what() + ")", name, owner);
        return nullptr;
    }
}

void QueueIdle(platform::anim::SkeletonAnimation* animation, const std::string& name,
               const platform::engine::SceneObject& owner) {
    platform::anim::AnimationState* state = animation != nullptr ? animation->animationState() : nullptr;
    // Not logged here, since PlayThrow already reports the same lack.
    if (state == nullptr) return;
    try {
        state->AddAnimation(0, name, true, 0.0f);
    } catch (const std::exception& error) {
        LogFailure(std::string("Can't queue the idle (") + error.what() + ")", name, owner);
    }
}

}  // namespace level
