#pragma once
// Shown while a production building waits for its batch cost; no behaviour of its own.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class WaitResourceState : public BaseState {};

}  // namespace level
