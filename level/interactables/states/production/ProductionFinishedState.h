#pragma once
// Holds a production building's finished goods until a worker collects
// them: the finish shows the products leaving (minus-signed numbers of the
// Give at its position) and drops nothing; the controller then returns to
// its first state.

#include "level/interactables/states/base/BaseState.h"

namespace level::ProductionBuilding::States {

class ProductionFinishedState : public level::BaseState {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level::ProductionBuilding::States
