/*
 * Slides the panel through a shared helper, which needs the positions recorded by Initialize
 * before SetVisibility is used.
 */
#include "ui/hud/GamePlayPanel.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace ui {

void GamePlayPanel::Initialize() { _slide.Record(gameObject(), HudSlideDirection::Up); }

void GamePlayPanel::SetVisibility(bool visible, bool animated) {
    // The ease is fixed here, so a document can tune only the duration.
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, platform::tween::Ease::Linear);
}

void GamePlayPanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_pausePanel", _pausePanel);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
}

}  // namespace ui
