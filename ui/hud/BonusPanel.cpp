/*
 * Passes the panel's object and show or hide requests on to a shared slide helper. SetVisibility
 * relies on the positions that Initialize records, so Initialize has to run first.
 */
#include "ui/hud/BonusPanel.h"

#include "ui/hud/HudEase.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace ui {

void BonusPanel::Initialize() { _slide.Record(gameObject(), HudSlideDirection::Left); }

void BonusPanel::SetVisibility(bool visible, bool animated) {
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, _visibilityChangeEase);
}

void BonusPanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The base class describes its own fields before the panel adds its two.
    Behaviour::DescribeFields(fields);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
    fields.Field("_visibilityChangeEase", _visibilityChangeEase);
}

}  // namespace ui
