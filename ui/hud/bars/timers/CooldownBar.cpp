/*
 * Moves a handed-out or updated bar to the state's round-bar anchor, if there is a state, and
 * empties it.
 */
#include "ui/hud/bars/timers/CooldownBar.h"

#include "level/interactables/states/base/BaseState.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace ui {

void CooldownBar::Reinitialize(level::BaseState* state) {
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetRoundProgressBarPosition());
    SetFillAmount(0.0f);
}

}  // namespace ui
