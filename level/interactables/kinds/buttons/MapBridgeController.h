#pragma once
// A bridge that opens once every one of its triggers has been pressed.

#include "level/interactables/kinds/buttons/ButtonListenerController.h"
#include "level/interactables/kinds/buttons/MapTrigger.h"

namespace level {

class MapBridgeController : public ButtonListenerController<MapTrigger> {};

}  // namespace level
