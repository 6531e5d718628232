/*
 * Keeps a list of objects with the time each was first recorded, searched linearly by comparing
 * what the weak handles currently point to.
 */
#include "devtools/bot/BotPressedObjects.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

#include <algorithm>

namespace devtools {

BotPressedObjects::BotPressedObjects() {
    // The callback holds this object's address, so a copy sharing it would have the wrong list
    // cleared.
    _unloading = platform::engine::Scenes::sceneUnloading().Add([this](platform::engine::Scene scene) {
        if (scene.IsValid() && scene.FindObject("GameSceneContext") != nullptr) Clear();
    });
}

const float* BotPressedObjects::Find(const platform::engine::SceneObject* object) const {
    // Handles of objects that are gone read as null, so a null argument would otherwise match such
    // an entry.
    if (object == nullptr) return nullptr;
    for (const Entry& entry : _entries) {
        if (entry.object.Get() == object) return &entry.time;
    }
    return nullptr;
}

void BotPressedObjects::Add(platform::engine::SceneObject* object, float time) {
    // The first time wins: added at 5 and again at 9, an object still reads 5.
    if (object == nullptr || Contains(object)) return;
    // Entries of objects gone since make room first.
    std::erase_if(_entries, [](const Entry& entry) { return entry.object.Get() == nullptr; });
    _entries.push_back({platform::engine::ObjectRef<platform::engine::SceneObject>(object), time});
}

void BotPressedObjects::Remove(const platform::engine::SceneObject* object) {
    std::erase_if(_entries, [object](const Entry& entry) { return entry.object.Get() == object; });
}

}  // namespace devtools
