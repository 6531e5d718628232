/*
 * Arms the fade when a step lands on the last state; the frame tick then runs it down and calls
 * NextState once more.
 */
#include "level/interactables/kinds/buttons/FinalAnimationStateController.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"

namespace level {

void FinalAnimationStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    Fade.Describe(fields);
}

void FinalAnimationStateController::NextState() {
    const int before = _currentState;
    ForwardStateController::NextState();
    // A step that leaves the index as it was must not restart the fade. With three states the fade
    // starts on arriving at index 2.
    if (_currentState != before && _currentState == GetStatesCount() - 1) Fade.Start();
}

void FinalAnimationStateController::Tick() {
    ForwardStateController::Tick();
    if (Fade.Step(platform::engine::Time::deltaTime(), _materialAnimator)) NextState();
}

}  // namespace level
