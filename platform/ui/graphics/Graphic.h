#pragma once
// Something drawn on a canvas: a colour, a material and a rectangle (its
// object's RectTransform, see RectTransform.h). A graphic with raycastTarget
// is what the event system's pointer ray cast hits: active and enabled,
// below an enabled canvas, its rectangle holding the point, not clipped away
// there by a RectMask2D above it, and every canvas group above it letting
// pointers through (CanvasGroup.h). Headless: nothing
// is drawn; the fields are data for a render step.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/ui/layout/RectTransform.h"

#include <optional>

namespace platform::ui {

class Canvas;

class Graphic : public engine::Behaviour {
public:
    const engine::Color& color() const { return _color; }
    void SetColor(const engine::Color& color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The graphic's own material (shader "UI/Default" unless the data names one).
    engine::Material& material() { return _material; }
    const engine::Material& material() const { return _material; }

    // The nearest enabled canvas at or above the object; nullptr when none.
    Canvas* canvas() const;
    // Screen pixels; none when no canvas is above.
    std::optional<engine::Rect> screenRect() const;
    // Whether a pointer at `screenPoint` hits this graphic (see above). A
    // cache (RectTransform::FrameCache) shares parents' layout across the
    // graphics of one ray cast.
    bool IsRaycastHit(engine::Vector2 screenPoint) const;
    bool IsRaycastHit(engine::Vector2 screenPoint, RectTransform::FrameCache* cache) const;

    // "color", "raycastTarget", "material" (a shader name).
    void ReadFields(const nlohmann::json& fields) override;

    // Whether any enabled graphic is hit at `screenPoint`.
    static bool AnyRaycastHit(engine::Vector2 screenPoint);

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Color _color = engine::Color::white();
    bool _raycastTarget = true;
    engine::Material _material{"UI/Default"};
};

}  // namespace platform::ui
