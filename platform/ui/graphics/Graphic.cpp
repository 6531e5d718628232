/*
 * Finds a graphic's canvas, tests whether a screen point hits it and reads its fields from scene
 * data. OnEnable and OnDisable keep the graphic in a shared registry, which AnyRaycastHit walks
 * with one layout cache for the whole pass. IsRaycastHit stops at the first condition that fails.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EnabledBehaviours.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/RectTransform.h"

#include <string>

namespace platform::ui {

Canvas* Graphic::canvas() const {
    for (engine::SceneObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        Canvas* found = o->GetComponent<Canvas>();
        // Asks for enabled() alone, whereas IsRaycastHit wants isActiveAndEnabled() of its canvas.
        if (found != nullptr && found->enabled()) return found;
    }
    return nullptr;
}

std::optional<engine::Rect> Graphic::screenRect() const { return RectTransform::ScreenRectOf(gameObject()); }

bool Graphic::IsRaycastHit(engine::Vector2 screenPoint) const { return IsRaycastHit(screenPoint, nullptr); }

bool Graphic::IsRaycastHit(engine::Vector2 screenPoint, RectTransform::FrameCache* cache) const {
    if (!_raycastTarget || !isActiveAndEnabled() || IsBeingDestroyed()) return false;
    Canvas* owner = nullptr;
    // One call gives both the layout frame and the canvas it belongs to, so canvas() need not walk
    // the parents again.
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(gameObject(), &owner, cache);
    if (!frame || owner == nullptr || !owner->isActiveAndEnabled()) return false;
    if (!RectTransform::ScreenRect(*frame).Contains(screenPoint)) return false;
    if (!RectMask2D::AllowsPoint(gameObject(), screenPoint, cache)) return false;  // clipped away there
    return CanvasGroup::AllowsRaycasts(gameObject());
}

void Graphic::OnEnable() { detail::EnabledBehaviours<Graphic>::Add(*this); }
void Graphic::OnDisable() { detail::EnabledBehaviours<Graphic>::Remove(*this); }

bool Graphic::AnyRaycastHit(engine::Vector2 screenPoint) {
    RectTransform::FrameCache cache;
    // The callback returns true to go on and false at a hit, so a pass that was cut short means
    // that something was hit.
    return !detail::EnabledBehaviours<Graphic>::ForEach(
        [screenPoint, &cache](const Graphic& graphic) { return !graphic.IsRaycastHit(screenPoint, &cache); });
}

void Graphic::ReadFields(const nlohmann::json& fields) {
    engine::ReadField(fields, "color", _color);
    engine::ReadField(fields, "raycastTarget", _raycastTarget);
    std::string shader;
    if (engine::ReadField(fields, "material", shader)) _material.SetShader(std::move(shader));
}

}  // namespace platform::ui
