/*
 * Plays a list of names on one track and can use a completion to leave the state. PlayQueue is
 * static and keeps nothing, so other states can share it. Listening uses a flag that Enter arms
 * and the first completion clears, together with the number of the build that carries the
 * listener. The listener stays attached between entries, and the flag decides whether it acts.
 */
#include "level/interactables/states/animation/AnimationQueueState.h"

#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {
namespace {
constexpr std::string_view kAnimationQueueStateWho = "AnimationQueueState";
}

void AnimationQueueState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("SkeletonAnimation", SkeletonAnimation);
    fields.Field("Animations", Animations);
    fields.Field("LoopLatest", LoopLatest);
    fields.Field("ToNextStateAfterAnim", ToNextStateAfterAnim);
    fields.Field("QueueDelay", QueueDelay);
}

void AnimationQueueState::Awake() {
    BaseState::Awake();
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
}

void AnimationQueueState::PlayQueue(platform::anim::SkeletonAnimation& animation,
                                    const std::vector<std::string>& names, bool loopLatest, float delay,
                                    const platform::engine::SceneObject& owner, std::string_view who) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the last name may loop: of three names, index 2 loops and 0 and 1 play once.
        const bool loop = loopLatest && i + 1 == names.size();
        auto* entry = i == 0 ? SkeletonTrack::Set(animation, names[i], loop, owner, who)
                             : SkeletonTrack::Add(animation, names[i], loop, delay, owner, who);
        // Names queued before the failing one stay on the track; those after it are not tried.
        if (entry == nullptr) return;
    }
}

void AnimationQueueState::Enter() {
    BaseState::Enter();
    if (SkeletonAnimation == nullptr) {
        // A missing animation is logged only when the designer asked for something that needs it.
        if (!Animations.empty() || ToNextStateAfterAnim) {
            SkeletonTrack::LogDataError(kAnimationQueueStateWho, "no skeletal animation", gameObject());
        }
        return;
    }
    PlayQueue(*SkeletonAnimation, Animations, LoopLatest, QueueDelay, gameObject(), kAnimationQueueStateWho);
    if (ToNextStateAfterAnim) Listen();
}

void AnimationQueueState::Listen() {
    SkeletonAnimation->Initialize(false);
    platform::anim::AnimationState* state = SkeletonAnimation->animationState();
    if (state == nullptr) return;
    _listening = true;
    const int build = SkeletonAnimation->buildCount();
    // Entering twice on the same build only arms the flag again; a second listener would report
    // each completion twice.
    if (build == _hookedBuild) return;
    _hookedBuild = build;
    std::weak_ptr<bool> alive = _alive;
    state->AddComplete([this, alive, build](platform::anim::TrackEntry& entry) {
        // After a rebuild from build 1 to 2, a callback that still belongs to build 1 fails the
        // last test and does nothing.
        if (alive.expired() || !_listening || _hookedBuild != build) return;
        ToNextState(entry);
    });
}

void AnimationQueueState::ToNextState(platform::anim::TrackEntry& entry) {
    (void)entry;
    // Cleared before NextState, because moving on may enter this state again and arm the flag
    // anew.
    _listening = false;
    // A state already left must not move the interactable on from another one.
    if (_signalBus != nullptr && _stateController->GetCurrentState() == this) _stateController->NextState();
}

void AnimationQueueState::OnDestroy() {
    _alive.reset();
    BaseState::OnDestroy();
}

}  // namespace level
