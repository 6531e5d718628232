#pragma once
// The state of an object that a worker carries. A stand-in: the carrying
// pipeline (walk, pick up, carry to the controller's next waypoint, put
// down with its ReleasePoint) is not built here.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class PortableState : public BaseState {};

}  // namespace level
