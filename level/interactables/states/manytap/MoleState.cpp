/*
 * Drives the object's local scale through a small state machine. Entry or an interaction start
 * picks the phase, and each Tick adds or subtracts _stepScale times the frame's delta time. _scale
 * holds the size the running phase began from or grows to, and both phases measure progress on x
 * alone.
 */
#include "level/interactables/states/manytap/MoleState.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"

namespace level {

using platform::engine::Vector3;

float MoleState::InteractionTime() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->InteractionTime : 0.0f;
}

// The rate comes from the present x: a mole of size 1 with an interaction time of 2 s shrinks by
// 0.5 a second.
void MoleState::TakeBuriedScale() {
    _scale = transform().localScale();
    const float time = InteractionTime();
    // No interaction time: it sinks in one frame.
    _stepScale = time > 0 ? _scale.x / time : _scale.x / 1e-6f;
    _state = EState::Burying;
}

void MoleState::Tick() {
    auto& own = transform();
    const float dt = platform::engine::Time::deltaTime();
    switch (_state) {
        case EState::Unearthed: {
            _scale = Vector3(1, 1, 1);
            own.SetLocalScale(Vector3(0, 0, 0));
            const float time = InteractionTime();
            _stepScale = time > 0 ? 1.0f / time : 1e6f;
            _state = EState::Unearthing;
            break;
        }
        case EState::Unearthing: {
            const float grow = _stepScale * dt;
            Vector3 scale = own.localScale() + Vector3(grow, grow, grow);
            // Clamping to _scale drops the overshoot, so the huge rate used without an interaction
            // time still ends at exactly 1.
            if (scale.x >= _scale.x) {
                scale = _scale;
                _state = EState::AboveAGround;
            }
            own.SetLocalScale(scale);
            break;
        }
        case EState::Buried:
            TakeBuriedScale();
            break;
        case EState::Burying: {
            const float shrink = _stepScale * dt;
            Vector3 scale = own.localScale() - Vector3(shrink, shrink, shrink);
            if (scale.x <= 0.01f) {
                scale = _scale;
                _state = EState::Underground;
            }
            own.SetLocalScale(scale);
            break;
        }
        case EState::AboveAGround:
        case EState::Underground:
            break;
    }
}

void MoleState::OnInteractionStarted() {
    TapableState::OnInteractionStarted();
    _state = EState::Buried;
    // This already moves on to Burying, so the next Tick shrinks.
    TakeBuriedScale();
}

void MoleState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    PlayOnce(AudioSettings.Finish);
    transform().SetLocalScale(_scale);
}

}  // namespace level
