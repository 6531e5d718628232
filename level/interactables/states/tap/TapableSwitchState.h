#pragma once
// A tap state that chooses its next state itself; the forward controller does not step after it.

#include "level/interactables/states/tap/TapableState.h"

namespace level {

class TapableSwitchState : public TapableState {};

}  // namespace level
