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

namespace platform::tween {

using engine::Color;
using engine::Vector2;
using detail::ValuePlugin;

Tween DOColor(ui::Graphic& graphic, const Color& end, float duration) {
    ui::Graphic* g = &graphic;
    auto plugin = std::make_unique<ValuePlugin<Color>>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end);
    return TweenManager::For(graphic.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(graphic));
}

Tween DOFade(ui::Graphic& graphic, float endAlpha, float duration) {
    ui::Graphic* g = &graphic;
    auto plugin = std::make_unique<ValuePlugin<float>>([g] { return g->color().a; },
                                                       [g](float a) { g->SetColor(g->color().WithAlpha(a)); }, endAlpha);
    return TweenManager::For(graphic.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(graphic));
}

Tween DOFade(ui::CanvasGroup& group, float endAlpha, float duration) {
    ui::CanvasGroup* g = &group;
    auto plugin =
        std::make_unique<ValuePlugin<float>>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha);
    return TweenManager::For(group.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(group));
}

Tween DOFillAmount(ui::Image& image, float endAmount, float duration) {
    ui::Image* i = &image;
    const float end = std::isnan(endAmount) ? 0.0f : std::clamp(endAmount, 0.0f, 1.0f);
    auto plugin = std::make_unique<ValuePlugin<float>>([i] { return i->fillAmount(); },
                                                       [i](float amount) { i->SetFillAmount(amount); }, end);
    return TweenManager::For(image.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(image));
}

Tween DOAnchorPos(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    auto plugin = std::make_unique<ValuePlugin<Vector2>>([r] { return r->anchoredPosition(); },
                                                         [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, snapping);
    return TweenManager::For(rect.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(rect));
}

Tween DOOffsetMin(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    auto plugin = std::make_unique<ValuePlugin<Vector2>>([r] { return r->offsetMin(); },
                                                         [r](Vector2 v) { r->SetOffsetMin(v); }, end, snapping);
    return TweenManager::For(rect.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(rect));
}

Tween DOOffsetMax(ui::RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* r = &rect;
    auto plugin = std::make_unique<ValuePlugin<Vector2>>([r] { return r->offsetMax(); },
                                                         [r](Vector2 v) { r->SetOffsetMax(v); }, end, snapping);
    return TweenManager::For(rect.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(rect));
}

}  // namespace platform::tween
