/*
 * Hands the panel to a shared slide helper, downwards, and later forwards visibility requests to
 * it; Initialize must come first.
 */
#include "ui/hud/ServicePanel.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace ui {

void ServicePanel::Initialize() { _slide.Record(gameObject(), HudSlideDirection::Down); }

void ServicePanel::SetVisibility(bool visible, bool animated) {
    // Only the duration is a field; the ease stays linear.
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, platform::tween::Ease::Linear);
}

void ServicePanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
}

}  // namespace ui
