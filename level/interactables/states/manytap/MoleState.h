#pragma once
// A mole: on entry it grows out of the ground over the interaction time; a
// worker's interaction start makes it sink back, from whatever size it has
// then, over the interaction time again. A tap only plays the Finish clip
// and puts it back at its full size.

#include "level/interactables/states/tap/TapableState.h"
#include "platform/engine/transform/Vector3.h"

namespace level {

class MoleState : public TapableState {
public:
    enum class EState : int { AboveAGround = 0, Buried = 1, Burying = 2, Underground = 3, Unearthed = 4, Unearthing = 5 };

    void Enter() override { _state = EState::Unearthed; }
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;

    EState GetState() const { return _state; }

protected:
    void TakeBuriedScale();
    float InteractionTime();

    float _stepScale = 0;
    platform::engine::Vector3 _scale;
    EState _state = EState::Unearthed;
};

}  // namespace level
