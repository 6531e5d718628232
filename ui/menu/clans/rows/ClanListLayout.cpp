#include "ui/menu/clans/rows/ClanListLayout.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

void ClanListLayout::RefreshLayout(platform::ui::RectTransform* rect) {
    if (rect == nullptr) return;
    platform::engine::SceneObject& object = rect->gameObject();
    if (!object.activeInHierarchy()) return;
    for (int i = 0; i < object.childCount(); ++i) {
        RefreshLayout(object.GetChild(i).GetComponent<platform::ui::RectTransform>());
    }
    // One pass places both axes.
    if (auto* group = object.GetComponent<platform::ui::LayoutGroup>()) group->Arrange();
    if (object.GetComponent<platform::ui::ContentSizeFitter>() != nullptr) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(object);
    }
}

}  // namespace ui
