#pragma once
// A sprite that pulses for ever: its alpha fades to 0 over 1 s and back to 1
// over 1 s, from creation on, on the tweening clock.

#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Sequence.h"

namespace level {

class HighlightComponent : public platform::engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    platform::tween::Sequence _sequence;
};

}  // namespace level
