/*
 * Creates the travelling object for a spawn-and-move state and keeps a reference by which the
 * state later recognises it. Spawn resolves the template, places the instance and hands over its
 * target; Controller and Is then work from that reference and answer nullptr or false once it is
 * empty.
 */
#include "level/interactables/states/spawnmove/SpawnedMovingObject.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

#include <exception>

namespace level {

using platform::engine::Vector3;

bool SpawnedMovingObject::Spawn(platform::di::DiContainer* container, const ResourceDropSettings& settings,
                                const platform::engine::SceneObject& state) {
    if (_spawned) return false;
    if (container == nullptr) return false;
    const std::string where = core::GameObjectExtensions::GetScenePath(state);
    if (!_prefab) {
        if (settings.ResourcePrefab.empty()) {
            core::LogSystem::Error("[SpawnAndMove] no ResourcePrefab: " + where);
            return false;
        }
        // A failed load leaves _prefab empty, so the next Spawn call loads again; a successful one
        // is kept.
        try {
            _prefab = platform::engine::Template::Load(settings.ResourcePrefab);
        } catch (const std::exception& error) {
            core::LogSystem::Error("[SpawnAndMove] can't load \"" + settings.ResourcePrefab + "\" of " + where + ": " +
                                   error.what());
            return false;
        }
    }
    const Vector3 origin = state.transform().position();
    // Both offsets count from the state: at (2, 3, 0), a start offset of (0, 5, 0) gives (2, 8,
    // 0).
    const Vector3 start = origin + settings.StartDropPosition;
    platform::engine::SceneObject& object = container->InstantiatePrefab(*_prefab, nullptr, start);
    // The container's default parent is the interactable; the object travels on its own.
    object.transform().SetParent(nullptr);
    object.transform().SetPosition(start);
    object.transform().SetRotation(platform::engine::Quaternion::identity());
    object.transform().SetLocalScale({1, 1, 1});
    object.SetActive(true);
    _object = &object;
    // Set once the object exists and not cleared when it is destroyed, so there is no second
    // spawn.
    _spawned = true;
    if (auto* moving = object.GetComponent<IMovingProvider>()) moving->SetTargetPoint(origin + settings.EndDropPosition);
    return true;
}

StateController* SpawnedMovingObject::Controller() const {
    platform::engine::SceneObject* object = _object.Get();
    return object != nullptr ? object->GetComponent<StateController>() : nullptr;
}

bool SpawnedMovingObject::Is(const StateController* controller) const {
    platform::engine::SceneObject* object = _object.Get();
    // Compares the owning scene objects, not controller pointers; a null controller matches
    // nothing, even before the spawn.
    return controller != nullptr && object != nullptr && &controller->gameObject() == object;
}

}  // namespace level
