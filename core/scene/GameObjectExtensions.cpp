/*
 * Builds the path from the leaf upwards, inserting each ancestor's name at the front until an
 * object without a parent is reached.
 */
#include "core/scene/GameObjectExtensions.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

std::string GameObjectExtensions::GetScenePath(const platform::engine::SceneObject& obj) {
    std::string path = "/" + obj.name();
    for (const platform::engine::SceneObject* parent = obj.parent(); parent != nullptr; parent = parent->parent()) {
        path.insert(0, "/" + parent->name());
    }
    return path;
}

}  // namespace core
