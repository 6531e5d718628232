/*
 * Keeps a list of shared pointers on an object that survives scene loads; each pointer in the list
 * keeps its asset alive until it is removed.
 */
#include "online/packs/ResourceGuard.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace online {

void ResourceGuard::Awake() {
    // Detached first, so that the object does not share the fate of a parent that belongs to a
    // scene.
    gameObject().transform().SetParent(nullptr);
    platform::engine::Object::DontDestroyOnLoad(&gameObject());
}

void ResourceGuard::AddReference(std::shared_ptr<const void> object) {
    if (object == nullptr) return;
    // Compared by address, not content. Adds are not counted: after two adds of one asset, a
    // single RemoveReference releases it.
    if (std::find(_referencedObjects.begin(), _referencedObjects.end(), object) != _referencedObjects.end()) return;
    _referencedObjects.push_back(std::move(object));
}

void ResourceGuard::RemoveReference(const std::shared_ptr<const void>& object) {
    // Removing an asset that is not held changes nothing.
    std::erase(_referencedObjects, object);
}

}  // namespace online
