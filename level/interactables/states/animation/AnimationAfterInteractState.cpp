/*
 * Enter starts everything, and the completion listener on the state's own animation is what later
 * moves the parent's controller on. The side animations are started and then left alone, so their
 * length has no effect on when the state ends. Two checks guard the late callback: a shared token
 * tells whether this object still exists, and the controller's current state tells whether the
 * move is still wanted.
 */
#include "level/interactables/states/animation/AnimationAfterInteractState.h"

#include "app/cameras/CameraSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

namespace level {
namespace {
constexpr std::string_view kAnimationAfterInteractStateWho = "AnimationAfterInteractState";
}

void AnimationAfterInteractState::Construct(IGoalTarget* goalTarget) { _goalTarget = goalTarget; }

void DescribeFields(platform::engine::FieldVisitor& fields, AnimationPair& record) {
    fields.Field("SkeletonAnimation", record.SkeletonAnimation);
    fields.Field("Animation", record.Animation);
}

void AnimationAfterInteractState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("IsGoalEvent", IsGoalEvent);
    fields.Field("AfterInteractAnim", AfterInteractAnim);
    fields.Field("_animationPairs", _animationPairs);
    fields.Field("_cameraShakeTime", _cameraShakeTime);
    fields.Field("_reinitializeOnEnter", _reinitializeOnEnter);
}

IGoalTarget* AnimationAfterInteractState::GoalTarget() {
    // The controller is the interactable's goal identity when none is bound.
    if (_goalTarget != nullptr) return _goalTarget;
    // Without a signal bus the controller reference is not followed and there is no target.
    return _signalBus != nullptr ? dynamic_cast<IGoalTarget*>(&*_stateController) : nullptr;
}

void AnimationAfterInteractState::Enter() {
    if (IsGoalEvent && _signalBus != nullptr) {
        if (IGoalTarget* target = GoalTarget()) {
            auto signal = std::make_shared<GoalEventSignal>();
            signal->String = target->GetGoalTag();
            signal->GoalTarget = target;
            _signalBus->TryFire(GoalEventSignalPtr(std::move(signal)));
        }
    }
    // Cleared before the base entry so that the base already runs with the setting off.
    AppearanceSettings.UseAnimationForJumping = false;
    BaseState::Enter();
    auto* parent = transform().parent();
    // Looked up again on each entry. Without a parent, or a controller on it, the completion moves
    // nothing on.
    _parentController = parent != nullptr ? parent->gameObject().GetComponent<StateController>() : nullptr;
    if (_cameraShakeTime > 0 && _signalBus != nullptr) _signalBus->TryFire(app::CameraShakedSignal{_cameraShakeTime});
    if (_animator != nullptr) {
        try {
            _animator->Initialize(_reinitializeOnEnter);
        } catch (const platform::anim::SkeletonException& error) {
            // A failed initialisation is only logged, and the code below still tries to play the
            // animation.
            SkeletonTrack::LogDataError(kAnimationAfterInteractStateWho, error.what(), gameObject());
        }
        // Null when the animation could not be set; then no listener exists and the state waits
        // for something else to move it on.
        if (auto* entry = SkeletonTrack::Set(*_animator, AfterInteractAnim, false, gameObject(), kAnimationAfterInteractStateWho)) {
            entry->SetTimeScale(0.95f);
            // The callback holds a plain `this` and may run after the object is destroyed, so it
            // carries a weak copy of the token and tests that before touching any member.
            std::weak_ptr<bool> alive = _alive;
            entry->AddComplete([this, alive](platform::anim::TrackEntry& done) {
                if (!alive.expired()) OnAnimationComplete(done);
            });
        }
    }
    for (const AnimationPair& pair : _animationPairs) {
        // Pairs left half filled by the designer are skipped without a log entry.
        if (pair.SkeletonAnimation == nullptr || pair.Animation.empty()) continue;
        if (auto* entry = SkeletonTrack::Set(*pair.SkeletonAnimation, pair.Animation, false, gameObject(), kAnimationAfterInteractStateWho)) {
            entry->SetTimeScale(0.95f);
        }
    }
}

void AnimationAfterInteractState::OnAnimationComplete(platform::anim::TrackEntry& entry) {
    // A controller moved on by other means (a rocket hit steps over this
    // state) must not be moved a second time.
    if (_parentController != nullptr && _parentController->GetCurrentState() == this) _parentController->NextState();
    // The listener belongs to the first entry only, so the end of this second run does not come
    // back here.
    if (_animator != nullptr) SkeletonTrack::Set(*_animator, AfterInteractAnim, false, gameObject(), kAnimationAfterInteractStateWho);
    entry.SetTimeScale(0.0f);
}

void AnimationAfterInteractState::OnDestroy() {
    // Drops the only strong reference, which expires the token held by each listener.
    _alive.reset();
    BaseState::OnDestroy();
}

}  // namespace level
