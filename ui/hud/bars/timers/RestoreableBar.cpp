/*
 * Readies a pooled restore bar for its next state by moving it to that state's anchor and clearing
 * the fill and icon.
 */
#include "ui/hud/bars/timers/RestoreableBar.h"

#include "level/interactables/states/restoreable/RestoreableState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace ui {

// A null state skips only the placement, so the bar stays where it was but is still reset.
void RestoreableBar::Reinitialize(level::RestoreableState* state) {
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetRoundProgressBarPosition());
    SetFillAmount(0.0f);
    if (auto* image = Image.Get()) image->SetEnabled(false);
}

void RestoreableBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    GenericBar::DescribeFields(fields);
    fields.Field("Image", Image);
}

}  // namespace ui
