/*
 * Keeps a list of enabled masks and works out the clip for an object by walking from it up through
 * its parents, intersecting the screen rectangles of the active masks on the way. AllowsPoint asks
 * ClipRectOf and treats no clip as open.
 */
#include "platform/ui/graphics/RectMask2D.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/EnabledBehaviours.h"

#include <algorithm>

namespace platform::ui {

namespace {

// The callback answers false for a mask, so a false result from ForEach is read as at least one
// being listed.
bool AnyEnabled() {
    return !detail::EnabledBehaviours<RectMask2D>::ForEach([](const RectMask2D&) { return false; });
}

}  // namespace

void RectMask2D::OnEnable() { detail::EnabledBehaviours<RectMask2D>::Add(*this); }
void RectMask2D::OnDisable() { detail::EnabledBehaviours<RectMask2D>::Remove(*this); }

std::optional<engine::Rect> RectMask2D::ClipRectOf(const engine::SceneObject& object,
                                                   RectTransform::FrameCache* cache) {
    if (!AnyEnabled()) return std::nullopt;
    std::optional<engine::Rect> clip;
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        const RectMask2D* mask = at->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->isActiveAndEnabled() || mask->IsBeingDestroyed()) continue;
        const std::optional<engine::Rect> own = RectTransform::ScreenRectOf(*at, cache);
        if (!own) continue;  // no canvas above: nothing on the screen to clip to
        if (!clip) {
            clip = *own;
            continue;
        }
        const float xMin = std::max(clip->xMin(), own->xMin());
        const float yMin = std::max(clip->yMin(), own->yMin());
        // Held at or above xMin so that disjoint masks give zero width, not a negative one: 0..10
        // with 20..30 becomes 20..20. Further masks up the chain cannot widen it again.
        const float xMax = std::max(xMin, std::min(clip->xMax(), own->xMax()));
        const float yMax = std::max(yMin, std::min(clip->yMax(), own->yMax()));
        clip = engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
    return clip;
}

bool RectMask2D::AllowsPoint(const engine::SceneObject& object, engine::Vector2 screenPoint,
                             RectTransform::FrameCache* cache) {
    const std::optional<engine::Rect> clip = ClipRectOf(object, cache);
    return !clip || clip->Contains(screenPoint);
}

}  // namespace platform::ui
