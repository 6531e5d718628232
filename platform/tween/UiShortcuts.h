#pragma once
// Shortcut tweens of interface components: a graphic's colour or alpha, an
// image's fill amount (the end kept in [0, 1]), a canvas group's alpha and a
// rect transform's anchored position
// and its size and corner offsets. As the
// transform shortcuts: the target is the component (it stops with its
// object, and Kill / IsTweening find it), start values are read when the
// tween starts.
//
//   DOColor(flash, {1, 0, 0, 0.2f}, 0.2f);
//   DOFade(group, 0, 0.5f).SetEase(Ease::Linear);

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace platform::ui

namespace platform::tween {

Tween DOColor(ui::Graphic& graphic, const engine::Color& end, float duration);
Tween DOFade(ui::Graphic& graphic, float endAlpha, float duration);
Tween DOFade(ui::CanvasGroup& group, float endAlpha, float duration);
Tween DOFillAmount(ui::Image& image, float endAmount, float duration);
Tween DOAnchorPos(ui::RectTransform& rect, const engine::Vector2& end, float duration, bool snapping = false);
Tween DOSizeDelta(ui::RectTransform& rect, const engine::Vector2& end, float duration, bool snapping = false);
Tween DOOffsetMin(ui::RectTransform& rect, const engine::Vector2& end, float duration, bool snapping = false);
Tween DOOffsetMax(ui::RectTransform& rect, const engine::Vector2& end, float duration, bool snapping = false);

}  // namespace platform::tween
