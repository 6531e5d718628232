#pragma once
// A state whose worker delivers its yield to another interactable (a
// production building of ProductionBuildingType when that is set) instead
// of the level stock. The forward controller steps after it only when it is
// the last state.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class CustomReturnState : public BaseState {
public:
    // The production-building kind that receives the delivery; 0: none.
    int ProductionBuildingType = 0;
};

}  // namespace level
