#include "ui/menu/clans/rows/ClanListLayout.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

namespace {

// Below an interface rectangle every object is one: the walk asks each only
// for its group and fitter (a list of rows visits every active object of
// every row after each row it adds).
void RefreshListLayoutOf(platform::engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    const int children = object.childCount();
    for (int i = 0; i < children; ++i) RefreshListLayoutOf(object.GetChild(i));
    // One pass places both axes.
    if (auto* group = object.GetComponent<platform::ui::LayoutGroup>()) group->Arrange();
    if (object.GetComponent<platform::ui::ContentSizeFitter>() != nullptr) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(object);
    }
}

}  // namespace

void ClanListLayout::RefreshLayout(platform::ui::RectTransform* rect) {
    if (rect != nullptr) RefreshListLayoutOf(rect->gameObject());
}

}  // namespace ui
