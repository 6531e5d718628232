#include "fx/effects/player/LoopFXPlayable.h"

namespace fx {

void LoopFXPlayable::OnDespawn() {
    FXPlayable::OnDespawn();
    _forceStop = false;
}

void LoopFXPlayable::Stop() {
    FXPlayable::Stop();
    _forceStop = true;
}

// A stopped loop is done at once, particles seen or not: one stopped before
// its first particle would otherwise never leave the player's list.
bool LoopFXPlayable::IsPlaying() const { return !_forceStop; }

}  // namespace fx
