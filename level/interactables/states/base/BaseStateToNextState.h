#pragma once
// A state that steps its controller itself; the forward controller does not step after it.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class BaseStateToNextState : public BaseState {};

}  // namespace level
