/*
 * Moves a HUD panel between a shown and a hidden position, both fixed once by Record.
 * SetVisibility then picks one of them as the target and either tweens to it or places the panel
 * there directly. Panels with a RectTransform are read and moved through the anchored position,
 * others through the local position, and both methods must make the same choice for the stored
 * vectors to fit.
 */
#include "ui/hud/panels/HudPanelSlide.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

Vector3 PositionOf(platform::engine::SceneObject& panel) {
    if (auto* rect = panel.GetComponent<platform::ui::RectTransform>()) {
        const Vector2 anchored = rect->anchoredPosition();
        return {anchored.x, anchored.y, 0.0f};
    }
    return panel.transform().localPosition();
}

}  // namespace

// Call this while the panel stands at its shown place, because whatever position it has now
// becomes the shown one. For a 300 by 80 panel at (0, -40), Down stores (0, -120) as hidden and
// Left stores (-300, -40).
void HudPanelSlide::Record(platform::engine::SceneObject& panel, HudSlideDirection direction) {
    _panel = &panel;
    _visibleLocalPosition = PositionOf(panel);
    Vector2 size{kSizeWithoutRect, kSizeWithoutRect};
    // Its size in layout units, as the anchored position moves (not pixels).
    if (panel.GetComponent<platform::ui::RectTransform>() != nullptr) {
        // When no frame can be found, the size stays at 200 by 200.
        if (auto frame = platform::ui::RectTransform::FrameOf(panel)) size = frame->rect.size();
    }
    _unVisibleLocalPosition = _visibleLocalPosition;
    switch (direction) {
        case HudSlideDirection::Up: _unVisibleLocalPosition.y += size.y; break;
        case HudSlideDirection::Down: _unVisibleLocalPosition.y -= size.y; break;
        case HudSlideDirection::Left: _unVisibleLocalPosition.x -= size.x; break;
    }
}

void HudPanelSlide::SetVisibility(bool visible, bool animated, float duration, platform::tween::Ease ease) {
    // The flag starts as true, so a first call that asks for visible changes nothing. A repeat of
    // the current state is also ignored during a slide, even if it asks for no animation.
    if (visible == _isVisible) return;
    _isVisible = visible;
    platform::engine::SceneObject* panel = _panel.Get();
    if (panel == nullptr) return;
    const Vector3 target = visible ? _visibleLocalPosition : _unVisibleLocalPosition;
    auto* rect = panel->GetComponent<platform::ui::RectTransform>();
    if (!animated) {
        // A slide still running would carry the panel off again.
        if (rect != nullptr) platform::tween::Kill(*rect);
        platform::tween::Kill(panel->transform());
        if (rect != nullptr) {
            rect->SetAnchoredPosition({target.x, target.y});
        } else {
            panel->transform().SetLocalPosition(target);
        }
        return;
    }
    // The sequence's ease alone shapes the slide: the move inside runs plain.
    if (rect != nullptr) {
        // Ends the previous slide at its target first, so a reversal starts from that end position
        // and two tweens do not pull on one panel.
        platform::tween::Complete(*rect, false);
        platform::tween::Tween::Sequence()
            .SetTarget(*rect)
            .Append(platform::tween::DOAnchorPos(*rect, {target.x, target.y}, duration)
                        .SetEase(platform::tween::Ease::Linear))
            .SetEase(ease);
    } else {
        platform::tween::Complete(panel->transform(), false);
        platform::tween::Tween::Sequence()
            .SetTarget(panel->transform())
            .Append(platform::tween::DOLocalMove(panel->transform(), target, duration)
                        .SetEase(platform::tween::Ease::Linear))
            .SetEase(ease);
    }
}

}  // namespace ui
