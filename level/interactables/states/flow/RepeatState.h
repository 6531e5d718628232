#pragma once
// A state that repeats or steps on its own terms; the forward controller does not step after it.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class RepeatState : public BaseState {};

}  // namespace level
