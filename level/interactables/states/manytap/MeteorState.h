#pragma once
// The many-tap state of a fallen meteor: entering it shakes the camera for a second.

#include "level/interactables/states/manytap/ManyTapState.h"

namespace level {

class MeteorState : public ManyTapState {
public:
    void Enter() override;
};

}  // namespace level
