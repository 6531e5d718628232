#pragma once
// The runtime's timed wait, with nothing added.

#include "platform/fsm/WaitAction.h"

namespace story {

class WaitWithPause : public platform::fsm::WaitAction {};

}  // namespace story
