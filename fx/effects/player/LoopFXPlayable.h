#pragma once
// A looping effect: it counts as playing until Stop has been called, without
// waiting for its particles to die.

#include "fx/effects/player/FXPlayable.h"

namespace fx {

class LoopFXPlayable : public FXPlayable {
public:
    void OnDespawn() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    bool _forceStop = false;
};

}  // namespace fx
