/*
 * Switches a fixed set of skeletal animations between time scale 0 and their own speed, following
 * the pause signal. Initialize fills two parallel lists, the animations and their remembered
 * scales, and the signal handler walks both by index.
 */
#include "level/interactables/view/SkeletonAnimationPauseController.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

namespace level {

SkeletonAnimationPauseController::SkeletonAnimationPauseController(platform::signals::SignalBus& signalBus,
                                                                   platform::engine::Transform& transform)
    : _signalBus(signalBus), _transform(transform) {}

void SkeletonAnimationPauseController::Initialize() {
    _pauseChanged = _signalBus.Subscribe<app::GamePauseChangedSignal>(
        [this](const app::GamePauseChangedSignal& signal) { OnGamePauseChanged(signal); });
    // The search runs once, so an animation added under the transform later is not paused.
    _skeletonAnimations = _transform.gameObject().GetComponentsInChildren<platform::anim::SkeletonAnimation>(true);
    _skeletonAnimationTimeScales.assign(_skeletonAnimations.size(), 1.0f);
}

void SkeletonAnimationPauseController::Dispose() {
    _pauseChanged.Reset();
}

void SkeletonAnimationPauseController::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    if (signal.Flag == _paused) return;
    _paused = signal.Flag;
    for (std::size_t i = 0; i < _skeletonAnimations.size(); ++i) {
        platform::anim::SkeletonAnimation* animation = _skeletonAnimations[i];
        if (_paused) {
            // The speed must be read before it is zeroed: an animation running at 1.5 stores 1.5,
            // stops, and gets 1.5 back on resume.
            _skeletonAnimationTimeScales[i] = animation->timeScale();
            animation->SetTimeScale(0);
        } else {
            animation->SetTimeScale(_skeletonAnimationTimeScales[i]);
        }
    }
}

}  // namespace level
