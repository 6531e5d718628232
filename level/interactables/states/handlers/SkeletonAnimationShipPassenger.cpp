/*
 * Shows a sequence of skeletal animations one at a time by working through a queue. Prepare fills
 * the queue and hides the objects, and Play takes one combination off the front. Unless it was the
 * last, Play hooks a completion callback that hides the object and calls Play again, so the parade
 * advances itself after a single outside call.
 */
#include "level/interactables/states/handlers/SkeletonAnimationShipPassenger.h"

#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {
namespace {
constexpr std::string_view kSkeletonAnimationShipPassengerWho = "SkeletonAnimationShipPassenger";
}

void SkeletonAnimationShipPassenger::Awake() { Prepare(); }

void SkeletonAnimationShipPassenger::Prepare() {
    // Play may come before Awake; without this guard the later Awake would hide the running
    // animation and queue everything twice.
    if (_prepared) return;
    _prepared = true;
    for (const auto& combination : _skeletonAnimationSequence) {
        if (combination.SkeletonAnimation != nullptr) combination.SkeletonAnimation->gameObject().SetActive(false);
        _queue.push_back(combination);
    }
}

void SkeletonAnimationShipPassenger::Play() {
    Prepare();
    // Set before any check, so a passenger with nothing valid to show still counts as taken.
    _isPlaying = true;
    if (_queue.empty()) return;
    // Copied, because pop_front destroys the queued element.
    SkeletonAnimationCombination combination = _queue.front();
    _queue.pop_front();
    platform::anim::SkeletonAnimation* animation = combination.SkeletonAnimation;
    if (animation == nullptr || combination.Animations.empty()) {
        SkeletonTrack::LogDataError(kSkeletonAnimationShipPassengerWho, "a combination without a skeletal animation or names", gameObject());
        return;
    }
    animation->gameObject().SetActive(true);
    const bool lastCombination = _queue.empty();
    const auto& names = combination.Animations;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // In a last combination of three names the first two play once and the third loops; in
        // earlier combinations none loops.
        const bool loop = i > 0 && i + 1 == names.size() && lastCombination;
        auto* entry = i == 0 ? SkeletonTrack::Set(*animation, names[i], false, gameObject(), kSkeletonAnimationShipPassengerWho)
                             : SkeletonTrack::Add(*animation, names[i], loop, 0.0f, gameObject(), kSkeletonAnimationShipPassengerWho);
        if (entry == nullptr) return;
    }
    if (lastCombination) return;
    // Any completion on this animation moves on, once.
    auto fired = std::make_shared<bool>(false);
    // The callback holds a raw this, so it first checks that the passenger still exists.
    std::weak_ptr<bool> alive = _alive;
    animation->animationState()->AddComplete([this, alive, fired, animation](platform::anim::TrackEntry&) {
        if (*fired || alive.expired()) return;
        *fired = true;
        // Hiding comes before Play, because the next combination may use the same object and must
        // end up shown.
        animation->gameObject().SetActive(false);
        Play();
    });
}

void DescribeFields(platform::engine::FieldVisitor& fields, SkeletonAnimationCombination& record) {
    fields.Field("SkeletonAnimation", record.SkeletonAnimation);
    fields.Field("Animations", record.Animations);
}

void SkeletonAnimationShipPassenger::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_skeletonAnimationSequence", _skeletonAnimationSequence);
}

}  // namespace level
