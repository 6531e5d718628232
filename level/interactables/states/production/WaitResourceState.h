#pragma once
// Shown while a production building waits for its batch cost; the
// controller does the waiting.

#include "level/interactables/states/base/BaseState.h"

namespace level::ProductionBuilding::States {

class WaitResourceState : public level::BaseState {};

}  // namespace level::ProductionBuilding::States
