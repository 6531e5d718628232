/*
 * Holds the code of two many-tap states. One adds a camera shake to the normal entry; the other
 * passes its taps on to a list of controllers and can then move its own controller.
 */
#include "level/interactables/states/manytap/MeteorState.h"
#include "level/interactables/states/manytap/SwitchTargetByManyTapState.h"

#include "app/cameras/CameraSignals.h"
#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void MeteorState::Enter() {
    ManyTapState::Enter();
    if (_signalBus != nullptr) _signalBus->TryFire(app::CameraShakedSignal{1.0f});
}

void SwitchTargetByManyTapState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ManyTapState::DescribeFields(fields);
    fields.Field("_targets", _targets);
    fields.Field("_onNextStateAfterComplete", _onNextStateAfterComplete);
    fields.Field("_nextStateAfterComplete", _nextStateAfterComplete);
}

// The base call comes first, so IsCompleted below already includes this tap. The targets step on
// every call, the completing tap among them, and before the own controller moves.
void SwitchTargetByManyTapState::Interact() {
    ManyTapState::Interact();
    for (StateController* target : _targets) {
        if (target != nullptr) target->NextState();
    }
    if (!IsCompleted() || !_onNextStateAfterComplete) return;
    // A negative value means the following state, while 0 and above is taken as a state index.
    if (_nextStateAfterComplete < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(_nextStateAfterComplete);
    }
}

}  // namespace level
