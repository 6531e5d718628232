#pragma once
// A tap state whose taps feed another object's target resource; a many-tap
// controller hands it the finished interaction only while it is in one. A
// stand-in: the spawn entries and their target resource are not modelled.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class FinishTargetTapState : public BaseState {};

}  // namespace level
