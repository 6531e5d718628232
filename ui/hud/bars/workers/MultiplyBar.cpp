/*
 * Shows a multiplier with a pulsing badge and a marker that moves along the bar. Construct must
 * come first, as it measures the marker's range and stores the text source; Reinitialize then
 * resets the multiplier and places the bar for a state. After that SetTap and SetMultiplier work
 * independently of each other.
 */
#include "ui/hud/bars/workers/MultiplyBar.h"

#include "app/text/LocalizationSystem.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/hud/bars/common/BarPlacement.h"

#include <string>

namespace ui {

void MultiplyBar::Construct(app::LocalizationSystem* localizationSystem) {
    _localizationSystem = localizationSystem;
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    const float own = _rectTransform.Get() != nullptr ? _rectTransform->sizeDelta().x : 0.0f;
    const float marker = Tap.Get() != nullptr ? Tap->sizeDelta().x : 0.0f;
    // Half of the free room on the bar, so the marker's edge meets the bar's edge at either end: a
    // bar 200 wide with a marker 20 wide gives 90.
    _width = (own - marker) * 0.5f;
}

void MultiplyBar::Reinitialize(level::BaseState* state) {
    SetMultiplier(1);
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetProgressBarPosition());
}

void MultiplyBar::SetMultiplier(int multiplier) {
    // The stored multiplier starts at 0, so the first reset to 1 passes this test and writes the
    // text. Later repeats return here, which keeps the running pulse from starting over.
    if (multiplier == _currentMultiplier) return;
    _currentMultiplier = multiplier;
    if (auto* text = MultiplyText.Get()) {
        const std::string number = std::to_string(multiplier);
        // Without a localization system the bare number is shown.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(kMultiplyKey, {number}) : number);
    }
    // The old pulse must end before a new one starts, or two endless sequences would drive the
    // same badge.
    if (_sequence.IsActive()) _sequence.Kill(true);
    platform::ui::RectTransform* badge = Multiply.Get();
    if (badge == nullptr) return;
    // Multiplier 3 gives grow 2, a punch of 10 degrees and 0.4 in scale; multiplier 1 gives zero
    // for both. Both tweens are inserted at 0, so they run together.
    const float grow = static_cast<float>(multiplier - 1);
    platform::engine::Transform& transform = badge->transform();
    _sequence = platform::tween::Tween::Sequence()
                    .Insert(0, platform::tween::DOPunchRotation(transform, {0, 0, 5.0f * grow}, 2.0f, 10, 1.0f))
                    .Insert(0, platform::tween::DOPunchScale(transform, {0.2f * grow, 0.2f * grow, 0.2f * grow}, 2.0f,
                                                             5, 1.0f))
                    .SetLoops(-1);
}

// The value is not clamped: with a width of 90, 0.5 puts the marker at 45, while 2 would put it at
// 180, past the bar's end. Only x changes; the other coordinates are read back and kept.
void MultiplyBar::SetTap(float value) {
    platform::ui::RectTransform* marker = Tap.Get();
    if (marker == nullptr) return;
    platform::engine::Vector2 anchored = marker->anchoredPosition();
    anchored.x = _width * value;
    marker->SetAnchoredPosition(anchored);
    platform::engine::Vector3 local = marker->transform().localPosition();
    local.x = anchored.x;
    marker->transform().SetLocalPosition(local);
}

void MultiplyBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Tap", Tap);
    fields.Field("Multiply", Multiply);
    fields.Field("MultiplyText", MultiplyText);
}

}  // namespace ui
