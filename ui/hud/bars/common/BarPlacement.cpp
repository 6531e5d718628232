#include "ui/hud/bars/common/BarPlacement.h"

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

// The transform keeps the world point (what readers ask for); under a canvas
// the rect transform is moved so that its pivot lands on the point's screen
// position, which is what the layout draws.
void PlaceAtWorldPoint(platform::engine::Component& item, const platform::engine::Vector3& worldPoint) {
    item.transform().SetPosition(worldPoint);
    auto* rect = item.gameObject().GetComponent<platform::ui::RectTransform>();
    platform::engine::SceneObject* parent = item.gameObject().parent();
    if (rect == nullptr || parent == nullptr) return;
    auto* parentRect = parent->GetComponent<platform::ui::RectTransform>();
    auto* canvas = parent->GetComponentInParent<platform::ui::Canvas>(true);
    if (parentRect == nullptr || canvas == nullptr) return;
    const platform::engine::Vector2 screen = canvas->rootCanvas().WorldToScreenPoint(worldPoint);
    const std::optional<platform::engine::Vector2> local = parentRect->ScreenToLocalPoint(screen);
    if (!local) return;
    const platform::engine::Rect area = parentRect->rect();
    const platform::engine::Vector2 pivot = rect->pivot();
    const float ax = rect->anchorMin().x + (rect->anchorMax().x - rect->anchorMin().x) * pivot.x;
    const float ay = rect->anchorMin().y + (rect->anchorMax().y - rect->anchorMin().y) * pivot.y;
    rect->SetAnchoredPosition({local->x - (area.x + ax * area.width), local->y - (area.y + ay * area.height)});
}

platform::engine::Vector3 WorldPointOf(const platform::engine::Component& item) {
    return item.transform().position();
}

}  // namespace ui
