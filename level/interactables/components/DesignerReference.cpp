/*
 * Resolves a path from the root of the component's hierarchy, so the result does not depend on how
 * deep the component sits.
 */
#include "level/interactables/components/DesignerReference.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace level {

platform::engine::SceneObject* DesignerReference::Resolve(const platform::engine::Component& from,
                                                          std::string_view path) {
    if (path.empty()) return nullptr;
    platform::engine::SceneObject& top = from.gameObject().root();
    // The root's own name is tested before the search below it.
    if (path == top.name()) return &top;
    return top.Find(path);
}

}  // namespace level
