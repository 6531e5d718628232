#pragma once
// An object that floats and wobbles for ever from creation: it bobs 0.2
// units above its height (each half-cycle drawn once from [MinFloatDuration,
// MaxFloatDuration] seconds) and, after a random pause, swings its rotation
// back and forth. Both stop while the game is paused (GamePauseChangedSignal)
// and resume where they stopped.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class LevitateTransformComponent : public platform::engine::Behaviour {
public:
    float MinShakeDelay = 0.5f;
    float MaxShakeDelay = 10.0f;
    float MaxFloatDuration = 4.0f;
    float MinFloatDuration = 3.0f;
    float ShakeForce = 10.0f;
    float ShakeSpeed = 6.0f;

    void Construct(platform::signals::SignalBus& signalBus);
    void OnPause(bool flag);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::tween::Sequence _floatSequence;
    platform::tween::Sequence _shakeSequence;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::signals::SubscriptionToken _token;
};

}  // namespace level
