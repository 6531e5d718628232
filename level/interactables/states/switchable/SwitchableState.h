#pragma once
// A state of a two-position object (a switching building). Entering only
// records the object's world position (none of the base entry runs); leaving
// runs the base exit and puts the object back there. The switching building
// calls Attach on the state that comes next and Detach on the current one
// half-way through the work, and Moving when a worker starts: the object
// slides to NextStatePosition over the balance InteractionTime plus 0.001 s
// and snaps back to the recorded position. A start while a slide plays does
// nothing; the slide belongs to the state and outlives its exit.

#include "level/interactables/states/base/BaseState.h"
#include "platform/tween/Sequence.h"

namespace level {

class SwitchableState : public BaseState {
public:
    // Designer: the world position the object slides to.
    platform::engine::Vector3 NextStatePosition;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Exit() override;
    // A work beat makes no jump.
    void Jump() override {}
    void Attach() { PathSettings.Attached = true; }
    void Detach() { PathSettings.Attached = false; }
    void Moving();
    bool IsMoving() const { return _movingTweenSequence.IsPlaying(); }

private:
    platform::engine::Vector3 _startPosition;
    platform::tween::Sequence _movingTweenSequence;
};

}  // namespace level
