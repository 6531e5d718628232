#pragma once
// A lamp whose sound stops _stopTimerDelay seconds of real time after it
// started (at once for 0 or less). Entering a sound state again restarts the
// sound and the timer; leaving the sound states stops the sound at once;
// disabling the component stops the timer and the sound.

#include "level/interactables/components/lamps/LampController.h"
#include "platform/routines/RoutineHandle.h"

namespace level {

class TimerLampController : public LampController {
public:
    float _stopTimerDelay = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SetLampsState(save::GameState state) override;

protected:
    void OnDisable() override;

private:
    void StopTimer();

    platform::routines::RoutineHandle _stopAudioCoroutine;
};

}  // namespace level
