/*
 * Deactivates the container on enabling unless a direct child is active; a container without
 * children is deactivated too.
 */
#include "core/scene/EmptyParentDisableHelper.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

void EmptyParentDisableHelper::OnEnable() {
    platform::engine::SceneObject& container = gameObject();
    for (int i = 0; i < container.childCount(); ++i) {
        if (container.GetChild(i).activeInHierarchy()) return;
    }
    container.SetActive(false);
}

}  // namespace core
