#pragma once
// A pair of skeletal animations on a state, each on its own object: the
// waiting one shows while no worker is at work on the state, the working
// one while a worker is (only one of the two objects is active). The state
// on the handler's object is polled every frame.
//
// Protocol: Construct finds that state and sets both animations up; Start
// shows the waiting one. The state calls Notify for its default notification
// (one pass of the working animation, then back to the animation of the
// state reached meanwhile; only while waiting) and Jump with each work beat
// (the working animation restarts). A notification can only end on a
// working entry that does not loop: with a looping one Notify warns and
// leaves the waiting animation playing.

#include "platform/engine/objects/Behaviour.h"

#include <functional>
#include <memory>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class BaseState;

class SkeletonAnimationWaitInteractHandler : public platform::engine::Behaviour {
public:
    enum class EState : int { Waiting = 0, Interaction = 1 };

    // Designer.
    platform::anim::SkeletonAnimation* _waitingAnimation = nullptr;
    platform::anim::SkeletonAnimation* _interactionAnimation = nullptr;
    bool _allowNotifyJump = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct();

    void Notify();
    void Jump();
    bool IsNotifyJumpAllowed() const { return _allowNotifyJump; }

    EState GetState() const { return _state; }
    bool IsNotifyProcess() const { return _notifyProcess; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartAnimation(platform::anim::SkeletonAnimation* skAnimation, std::function<void()> onComplete);
    void StopAnimation(platform::anim::SkeletonAnimation* skAnimation);
    void ToInteractionState();
    void ToWaitingState();
    platform::anim::SkeletonAnimation* AnimationOf(EState state) const;

    EState _state = EState::Waiting;
    BaseState* _baseState = nullptr;
    bool _notifyProcess = false;
    // Completion callbacks outlive nothing: they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
