/*
 * Keeps drop templates by name and sends single resource objects flying along an arc. A caller
 * gets a template from Prefab, skips the entry on nullptr, and passes the template to Throw, which
 * creates, places and fills the object before starting its tween. The template cache belongs to
 * the instance, while Throw is static and works only from its arguments.
 */
#include "level/interactables/states/tapdrop/TapResourceThrow.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"

#include <exception>

namespace level {

using platform::engine::Vector3;

const platform::engine::Template* TapResourceThrow::Prefab(const std::string& name,
                                                           const platform::engine::SceneObject& owner) {
    auto found = _prefabs.find(name);
    // A name that failed before is stored as an empty optional, so it returns nullptr without
    // another load or message. SetPrefab can still replace it.
    if (found != _prefabs.end()) return found->second ? &*found->second : nullptr;
    // Created before the load, so that both failure paths below leave the empty entry behind.
    auto& slot = _prefabs[name];
    if (name.empty()) {
        core::LogSystem::Error("[TapResourceThrow] A drop entry of " + core::GameObjectExtensions::GetScenePath(owner) +
                               " names no resource template");
        return nullptr;
    }
    try {
        slot = platform::engine::Template::Load(name);
    } catch (const std::exception& error) {
        core::LogSystem::Error("[TapResourceThrow] Can't load resource template \"" + name + "\" of " +
                               core::GameObjectExtensions::GetScenePath(owner) + ": " + error.what());
        return nullptr;
    }
    // Points into a map node, so it stays valid while other names are added.
    return &*slot;
}

platform::engine::SceneObject& TapResourceThrow::Throw(platform::di::DiContainer& container,
                                                       const platform::engine::Template& prefab,
                                                       platform::engine::Transform& interactable, const Vector3& start,
                                                       const AdditionalResourceDropSettings& entry,
                                                       const Vector3& endOffset, const std::string& overrideIcon,
                                                       bool isAdditionalResources) {
    auto* under = interactable.parent() != nullptr ? &interactable.parent()->gameObject() : nullptr;
    auto& resource = container.InstantiatePrefab(prefab, under);
    auto& moved = resource.transform();
    moved.SetPosition(start);
    moved.SetEulerAngles(Vector3(0, 0, 0));
    moved.SetParent(nullptr);
    // An object without a ResourceTap still flies, but carries neither icon nor stack.
    if (auto* tap = resource.GetComponent<ResourceTap>()) {
        tap->SetOverrideIcon(overrideIcon);
        tap->SetResourceStack({ResourceStack(entry.Count, entry.ResourceType)}, isAdditionalResources);
    }
    const Vector3 origin = interactable.position();
    const Vector3 middle = (entry.StartDropPosition + endOffset) * 0.5f;
    // The lift is a quarter of the squared length of the midpoint offset, so longer throws rise
    // disproportionately higher. With a start offset of zero and an end offset of (4, 0, 0), the
    // middle is (2, 0, 0) and the lift is 1: the path passes origin + (2, 1, 0) and ends at origin
    // + (4, 0, 0).
    const float lift = (middle.x * middle.x + middle.y * middle.y + middle.z * middle.z) * 0.25f;
    platform::tween::DOPath(moved, {origin + middle + Vector3(0, lift, 0), origin + endOffset}, 0.4f,
                            platform::tween::PathType::CatmullRom, 10);
    return resource;
}

}  // namespace level
