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

bool LoopFXPlayable::IsPlaying() const { return !(_forceStop && _isParticlesCreated); }

}  // namespace fx
