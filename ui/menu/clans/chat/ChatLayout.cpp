/*
 * Settles a rectangle tree from the leaves up, so a group places children that have already been
 * laid out themselves.
 */
#include "ui/menu/clans/chat/ChatLayout.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui::chat {

void RefreshChatLayout(platform::ui::RectTransform* rect) {
    if (rect == nullptr || !rect->gameObject().activeInHierarchy()) return;
    platform::engine::SceneObject& object = rect->gameObject();
    for (int i = 0; i < object.childCount(); ++i) {
        // A child without a RectTransform passes null and is skipped with everything below it.
        RefreshChatLayout(object.GetChild(i).GetComponent<platform::ui::RectTransform>());
    }
    if (auto* group = object.GetComponent<platform::ui::LayoutGroup>(); group != nullptr && group->enabled()) {
        group->Arrange();
    }
    // Runs after Arrange, so the fitter measures children already in place.
    if (auto* fitter = object.GetComponent<platform::ui::ContentSizeFitter>(); fitter != nullptr && fitter->enabled()) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(object);
    }
}

}  // namespace ui::chat
