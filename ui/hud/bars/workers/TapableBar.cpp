/*
 * Shows a tap count as a row of fill and back images. Reinitialize prepares a pooled bar for a new
 * state by hiding the whole row, showing the items needed with transparent fills, and then letting
 * SetProgress make the first fills opaque. Whether an item is in use is held in its active flag
 * and whether it is tapped in its fill's alpha, and the two counting methods read these back from
 * the images.
 */
#include "ui/hud/bars/workers/TapableBar.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "ui/hud/bars/common/BarPlacement.h"

#include <algorithm>

namespace ui {

namespace {
void ShowImage(const platform::engine::ObjectRef<platform::ui::Image>& image, bool shown) {
    if (auto* target = image.Get()) target->gameObject().SetActive(shown);
}
void Tint(const platform::engine::ObjectRef<platform::ui::Image>& image, float alpha) {
    if (auto* target = image.Get()) target->SetColor({1, 1, 1, alpha});
}
// Keeps counts usable as loop bounds: with 5 items, 7 becomes 5 and -1 becomes 0.
int Limit(int count, std::size_t items) { return std::clamp(count, 0, static_cast<int>(items)); }
}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, TapableBar::TapItem& item) {
    fields.Field("Fill", item.Fill);
    fields.Field("Back", item.Back);
}

void TapableBar::Reinitialize(level::BaseState* state, int value, int maxValue) {
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetProgressBarPosition());
    // A reused bar may still show a longer row from its last state, so every item is hidden before
    // the needed ones are shown.
    for (TapItem& item : TapItems) {
        ShowImage(item.Fill, false);
        ShowImage(item.Back, false);
    }
    // Taps beyond the template's items show the items there are.
    const int shown = Limit(maxValue, TapItems.size());
    for (int i = 0; i < shown; ++i) {
        ShowImage(TapItems[i].Fill, true);
        ShowImage(TapItems[i].Back, true);
        // The fill is active but invisible, so a later tap only has to change its alpha.
        Tint(TapItems[i].Fill, 0.0f);
    }
    SetProgress(value);
}

void TapableBar::SetProgress(int value) {
    const int filled = Limit(value, TapItems.size());
    // Fills are only added here: going from 3 to 2 leaves three opaque, and clearing them takes a
    // Reinitialize.
    for (int i = 0; i < filled; ++i) Tint(TapItems[i].Fill, 1.0f);
}

int TapableBar::ShownItems() const {
    return static_cast<int>(std::count_if(TapItems.begin(), TapItems.end(), [](const TapItem& item) {
        return item.Back.Get() != nullptr && item.Back->gameObject().activeSelf();
    }));
}

int TapableBar::FilledItems() const {
    return static_cast<int>(std::count_if(TapItems.begin(), TapItems.end(), [](const TapItem& item) {
        // The active check matters because SetProgress is not limited to the shown items: with 3
        // of 5 shown and a value of 4, the fourth fill turns opaque but stays hidden, and the
        // count is 3.
        return item.Fill.Get() != nullptr && item.Fill->gameObject().activeSelf() && item.Fill->color().a >= 1.0f;
    }));
}

void TapableBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("TapItems", TapItems);
}

}  // namespace ui
