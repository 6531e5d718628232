#pragma once
// A rectangular clip: every graphic at or below the mask's object is drawn
// only inside the object's screen rectangle (a scroll view's viewport), and
// a pointer hits such a graphic only inside it too, so rows scrolled out of
// view take no clicks. Masks nest: a graphic below several is kept inside
// the intersection of their rectangles. A disabled mask clips nothing.
// "RectMask2D" in documents (no fields). Headless: the ray cast keeps the
// rule; a window sets its renderer's clip rectangle from ClipRectOf.
//
// The enabled masks are kept in a list (EnabledBehaviours.h): while none is
// enabled, the questions below answer without walking up the object's parents.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/ui/layout/RectTransform.h"

#include <optional>

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class RectMask2D : public engine::Behaviour {
public:
    // The screen rectangle (pixels) that graphics at or below `object` are
    // kept inside; none when no enabled mask is at or above it. Empty (zero
    // width or height) when nested masks do not overlap: nothing shows.
    static std::optional<engine::Rect> ClipRectOf(const engine::SceneObject& object,
                                                  RectTransform::FrameCache* cache = nullptr);
    // Whether the masks at and above `object` let a pointer at `screenPoint`
    // through (minimum edges in, maximum edges out, as graphics are hit).
    static bool AllowsPoint(const engine::SceneObject& object, engine::Vector2 screenPoint,
                            RectTransform::FrameCache* cache = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::ui
