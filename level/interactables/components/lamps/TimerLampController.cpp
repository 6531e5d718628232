/*
 * Adds a time limit to the lamp sound by running a routine next to the base class's state
 * handling. A restart relies on emptying the audio handle before the base method looks at it.
 */
#include "level/interactables/components/lamps/TimerLampController.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"

#include <nlohmann/json.hpp>

namespace level {
namespace {

// The delay is passed by value, so changing _stopTimerDelay does not affect a timer already
// running.
platform::routines::Routine StopAudioAfter(TimerLampController& lamp, float delay) {
    if (delay <= 0) {
        lamp.StopAudioPlayback();
        co_return;
    }
    co_await platform::routines::WaitForSecondsRealtime(delay);
    lamp.StopAudioPlayback();
}

}  // namespace

void TimerLampController::DescribeFields(platform::engine::FieldVisitor& fields) {
    LampController::DescribeFields(fields);
    fields.Field("StopTimerDelay", _stopTimerDelay);
}

void TimerLampController::StopTimer() {
    if (!_stopAudioCoroutine.IsEmpty()) platform::routines::StopRoutine(_stopAudioCoroutine);
    _stopAudioCoroutine = {};
}

void TimerLampController::SetLampsState(save::GameState state) {
    // A timer left over from an earlier sound state would cut the new sound short. Stopping the
    // sound too empties the handle, without which the base would not play again.
    if (IsSoundState(state) && platform::routines::IsRunning(_stopAudioCoroutine)) {
        StopTimer();
        StopAudioPlayback();
    }
    LampController::SetLampsState(state);
    if (IsSoundState(state)) {
        _stopAudioCoroutine = platform::routines::StartRoutine(*this, StopAudioAfter(*this, _stopTimerDelay));
    }
}

void TimerLampController::OnDisable() {
    StopTimer();
    StopAudioPlayback();
}

}  // namespace level
