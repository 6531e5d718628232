/*
 * Places a bar at its state's point and empties it.
 */
#include "ui/hud/bars/ProducingBar.h"

#include "level/interactables/states/base/BaseState.h"
#include "ui/hud/bars/BarPlacement.h"

namespace ui {

void ProducingBar::Reinitialize(level::BaseState* state) {
    // Without a state the bar keeps its position.
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetProgressBarPosition());
    SetFillAmount(0.0f);
}

}  // namespace ui
