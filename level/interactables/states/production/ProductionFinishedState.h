#pragma once
// Holds a production building's finished goods until a worker collects them.
// A stand-in: the floating spend effect of its Give at its position comes
// with the effects subsystem; the collection itself is the controller's.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ProductionFinishedState : public BaseState {};

}  // namespace level
