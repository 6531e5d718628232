/*
 * Builds the tweens of interface components out of ValuePlugin: each function supplies a getter, a
 * setter and an end value, and MakeOn adds the manager of the component's host and the component
 * as target. The lambdas hold a raw pointer to the component, which is usable because the tween
 * core tests the target before it calls the plugin. The getter runs when the tween starts, not
 * here.
 */
#include "platform/tween/UiShortcuts.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/detail/Plugins.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace platform::tween {

using detail::ValuePlugin;
using engine::Color;
using engine::Vector2;

namespace {

// A tween of a component, built in the tween's own storage.
template <class Plugin, class Component, class... Args>
Tween MakeOn(Component& component, float duration, Args&&... args) {
    // The host decides which manager advances the tween, so the component must already be attached
    // to a scene object.
    return detail::MakeTween<Plugin>(TweenManager::For(component.gameObject().host()), duration, TweenTarget(component),
                                     std::forward<Args>(args)...);
}

}  // namespace

Tween DOColor(ui::Graphic& graphic, const Color& end, float duration) {
    ui::Graphic* g = &graphic;
    return MakeOn<ValuePlugin<Color>>(
        graphic, duration, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end);
}

Tween DOFade(ui::Graphic& graphic, float endAlpha, float duration) {
    ui::Graphic* g = &graphic;
    // Each write reads the colour again and replaces its alpha, so red, green and blue changed by
    // other code during the fade are kept.
    return MakeOn<ValuePlugin<float>>(
        graphic, duration, [g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); },
        endAlpha);
}

Tween DOFade(ui::CanvasGroup& group, float endAlpha, float duration) {
    ui::CanvasGroup* g = &group;
    return MakeOn<ValuePlugin<float>>(
        group, duration, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha);
}

Tween DOFillAmount(ui::Image& image, float endAmount, float duration) {
    ui::Image* i = &image;
    // NaN needs its own case because std::clamp would return it unchanged; 1.7 becomes 1 and -0.2
    // becomes 0.
    const float end = std::isnan(endAmount) ? 0.0f : std::clamp(endAmount, 0.0f, 1.0f);
    return MakeOn<ValuePlugin<float>>(
        image, duration, [i] { return i->fillAmount(); }, [i](float amount) { i->SetFillAmount(amount); }, end);
}

Tween DOAnchorPos(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    // With snapping, both coordinates are rounded on each write: 10.4 is set as 10, while the next
    // step still works from the unrounded values.
    return MakeOn<ValuePlugin<Vector2>>(
        rect, duration, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
        snapping);
}

Tween DOSizeDelta(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    return MakeOn<ValuePlugin<Vector2>>(
        rect, duration, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, snapping);
}

Tween DOOffsetMin(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    return MakeOn<ValuePlugin<Vector2>>(
        rect, duration, [r] { return r->offsetMin(); }, [r](Vector2 v) { r->SetOffsetMin(v); }, end, snapping);
}

Tween DOOffsetMax(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    return MakeOn<ValuePlugin<Vector2>>(
        rect, duration, [r] { return r->offsetMax(); }, [r](Vector2 v) { r->SetOffsetMax(v); }, end, snapping);
}

}  // namespace platform::tween
