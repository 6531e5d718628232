#pragma once
// A looping effect placed once at its spawn and then left to its own motion
// or to the parent it is given: it does not follow its provider.

#include "fx/effects/player/LoopFXPlayable.h"

namespace fx {

class MovementFXPlayable final : public LoopFXPlayable {
public:
    void SetPosition() override {}
};

}  // namespace fx
