/*
 * Readies a pooled round bar for its next state, clearing the fill and icon left by the previous
 * use.
 */
#include "ui/hud/bars/timers/RoundBar.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace ui {

// The state is only read for its anchor; with null the bar is reset but not moved.
void RoundBar::Reinitialize(level::BaseState* state) {
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetRoundProgressBarPosition());
    SetFillAmount(0.0f);
    if (auto* image = Image.Get()) image->SetEnabled(false);
}

void RoundBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    GenericBar::DescribeFields(fields);
    fields.Field("Image", Image);
}

}  // namespace ui
