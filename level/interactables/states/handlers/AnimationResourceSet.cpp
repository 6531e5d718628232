/*
 * Maps a count of arrived units to an animation name, or to a hidden object for none, and
 * remembers the name to avoid restarts.
 */
#include "level/interactables/states/handlers/AnimationResourceSet.h"

#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

bool AnimationResourceSet::SetAnimation(int animNumber) {
    if (SkeletonAnimation == nullptr) {
        core::LogSystem::Error("Animation with number " + std::to_string(animNumber) +
                               " on a set without a skeletal animation");
        return false;
    }
    auto& object = SkeletonAnimation->gameObject();
    // The list size itself is valid because numbers start at 1: three names allow 0 to 3, and 3
    // plays entry 2.
    if (animNumber < 0 || animNumber > static_cast<int>(AnimationList.size())) {
        core::LogSystem::Error("Animation with number " + std::to_string(animNumber) + " on " + object.name(),
                               core::GameObjectExtensions::GetScenePath(object));
        return false;
    }
    if (animNumber == 0) {
        object.SetActive(false);
        // Forgetting the name lets the same animation start afresh when units arrive again.
        _currentAnim = kNone;
        return true;
    }
    object.SetActive(true);
    const std::string& name = AnimationList[static_cast<std::size_t>(animNumber - 1)];
    if (name == _currentAnim) return true;
    // On failure _currentAnim keeps its old value, so the next call with this number tries again.
    if (SkeletonTrack::Set(*SkeletonAnimation, name, false, object, "AnimationResourceSet") == nullptr) return false;
    _currentAnim = name;
    return true;
}

}  // namespace level
