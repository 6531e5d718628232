#pragma once
// Plays the animation that follows an interaction and moves the interactable
// on when it completes; while current the object still counts as changing
// (the deadlock and rocket checks look for this kind). On entry, optionally
// a goal event and a camera shake; other skeletal animations may play their
// own animation beside it.
//
// Protocol: Enter fires the goal event (IsGoalEvent), turns the animation
// jump off, runs the base entry, takes the StateController on the parent,
// shakes the camera (_cameraShakeTime > 0), plays AfterInteractAnim once at
// 0.95 speed and the pairs. Its completion moves the controller on only
// while this state is still the current one, then sets AfterInteractAnim
// once more. Without a skeletal animation the state never moves on by
// itself; an unknown name is logged.

#include "level/interactables/states/animation/AnimationPair.h"
#include "level/interactables/states/base/BaseState.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::anim {
class TrackEntry;
}

namespace level {

class IGoalTarget;
class StateController;

class AnimationAfterInteractState : public BaseState {
public:
    // Designer.
    bool IsGoalEvent = false;
    std::string AfterInteractAnim;
    std::vector<AnimationPair> _animationPairs;
    float _cameraShakeTime = 0;
    bool _reinitializeOnEnter = false;

    using InjectBase = BaseState;
    void Construct(IGoalTarget* goalTarget);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    bool IsShowingHint() override { return false; }

protected:
    void OnDestroy() override;

private:
    void OnAnimationComplete(platform::anim::TrackEntry& entry);
    IGoalTarget* GoalTarget();

    IGoalTarget* _goalTarget = nullptr;
    StateController* _parentController = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
