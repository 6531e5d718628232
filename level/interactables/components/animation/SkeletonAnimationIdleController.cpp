/*
 * Runs a cycle of waiting, playing and returning on track 0. Start records the name of the rest
 * animation, Update runs the timer, and StartIdle sets a one-shot idle with the rest animation
 * queued behind it. The recorded name links these steps: StartIdle does nothing while it is empty
 * and skips its turn while another animation is on the track.
 */
#include "level/interactables/components/animation/SkeletonAnimationIdleController.h"

#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/components/animation/SkeletonAnimationOffset.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

void SkeletonAnimationIdleController::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TrackList", _trackList);
    fields.Field("OnStart", _onStart);
    fields.Field("MinTimeout", _minTimeout);
    fields.Field("MaxTimeout", _maxTimeout);
}

void SkeletonAnimationIdleController::Construct(app::GamePauseManager* gamePauseManager) {
    _gamePauseManager = gamePauseManager;
}

float SkeletonAnimationIdleController::GetTimeout() const {
    return platform::random::GlobalRandom::Get().Range(_minTimeout, _maxTimeout);
}

void SkeletonAnimationIdleController::Awake() {
    _skeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    _timer.Restart(GetTimeout());
}

void SkeletonAnimationIdleController::Start() {
    if (_skeletonAnimation == nullptr) return;
    if (auto* entry = SkeletonAnimationOffset::CurrentEntry(_skeletonAnimation)) {
        SkeletonAnimationOffset::SetRandomPhase(*entry);
        // Recorded once, before StartIdle below can put an idle on the track; a rest animation
        // changed later is not picked up.
        _emptyAnimation = entry->animationName();
    }
    if (_onStart) {
        StartIdle();
        // Replaces the wait drawn in Awake, so a full wait follows the idle just started.
        _timer.Restart(GetTimeout());
    }
}

void SkeletonAnimationIdleController::Update() {
    if (_skeletonAnimation == nullptr) return;
    // Has to come before Tick, or paused time would count towards the wait.
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return;
    if (_timer.Tick() && !_trackList.empty()) {
        StartIdle();
        // Drawn even when StartIdle skipped its turn, so a skipped idle is not retried until
        // another full wait has passed.
        _timer.Restart(GetTimeout());
    }
}

void SkeletonAnimationIdleController::StartIdle() {
    auto* entry = SkeletonAnimationOffset::CurrentEntry(_skeletonAnimation);
    if (entry == nullptr || _trackList.empty() || _emptyAnimation.empty()) return;
    if (entry->animationName() != _emptyAnimation) return;
    // Used directly as an index, so Range must leave out its upper bound: three names need 0, 1 or
    // 2.
    const int index = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(_trackList.size()));
    auto& state = *_skeletonAnimation->animationState();
    try {
        state.SetAnimation(0, _trackList[static_cast<std::size_t>(index)], false);
    } catch (const platform::anim::SkeletonException& e) {
        core::LogSystem::Error(std::string("[SkeletonAnimationIdleController] ") + e.what() + ": " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Leaves before the rest animation is queued, since no idle was set for it to follow.
        return;
    }
    state.AddAnimation(0, _emptyAnimation, true, 0);
}

}  // namespace level
