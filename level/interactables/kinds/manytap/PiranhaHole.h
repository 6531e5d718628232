#pragma once
// A forward controller of its own name; scenes and level scripts tell it apart.

#include "level/interactables/forward/ForwardStateController.h"

namespace level {

class PiranhaHole : public ForwardStateController {};

}  // namespace level
