/*
 * Arms the fade when a step lands on TargetState; the frame tick runs it down and then steps again
 * through the same NextState.
 */
#include "level/interactables/kinds/buttons/FinalAnimationSteeringStateController.h"

#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace level {

void FinalAnimationSteeringStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    SteeringStateController::DescribeFields(fields);
    Fade.Describe(fields);
    fields.Field("TargetState", TargetState);
}

void FinalAnimationSteeringStateController::NextState() {
    const int before = _currentState;
    SteeringStateController::NextState();
    // Sent after the base step, so listeners that look at this object find its new state.
    _signalBus->TryFire(PathChangedSignal{});
    // Comparing with the old index keeps a step that did not move the object from restarting the
    // fade.
    if (_currentState != before && _currentState == TargetState) Fade.Start();
}

void FinalAnimationSteeringStateController::Tick() {
    SteeringStateController::Tick();
    if (Fade.Step(platform::engine::Time::deltaTime(), _materialAnimator)) NextState();
}

}  // namespace level
