#include "ui/hud/BonusPanel.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace ui {

void BonusPanel::Initialize() { _slide.Record(gameObject(), HudSlideDirection::Left); }

void BonusPanel::SetVisibility(bool visible, bool animated) {
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, platform::tween::Ease::Linear);
}

void BonusPanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
}

}  // namespace ui
