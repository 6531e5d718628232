/*
 * Moves a handed-out bar to its state's anchor, if there is a state, and clears the previous fill.
 */
#include "ui/hud/bars/producing/ProducingBar.h"

#include "level/interactables/states/base/BaseState.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace ui {

void ProducingBar::Reinitialize(level::BaseState* state) {
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetProgressBarPosition());
    SetFillAmount(0.0f);
}

}  // namespace ui
