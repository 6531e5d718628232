#include "level/interactables/states/tapdrop/TapResourceThrow.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"
#include "platform/tween/Shortcuts.h"

#include <exception>
#include <stdexcept>

namespace level {
namespace {

using platform::engine::Vector3;
using platform::json::Optional;

void ReadEntry(const nlohmann::json& json, AdditionalResourceDropSettings& entry, const char* where) {
    if (!json.is_object()) throw std::invalid_argument(std::string("entries of \"") + where + "\" must be objects");
    entry.ResourcePrefab = Optional<std::string>(json, "ResourcePrefab", entry.ResourcePrefab, where);
    entry.StartDropPosition = Optional<Vector3>(json, "StartDropPosition", entry.StartDropPosition, where);
    entry.EndDropPosition = Optional<Vector3>(json, "EndDropPosition", entry.EndDropPosition, where);
    entry.OverrideIcon = Optional<std::string>(json, "OverrideIcon", entry.OverrideIcon, where);
    entry.ResourceScale = Optional<float>(json, "ResourceScale", entry.ResourceScale, where);
    entry.ResourceType = static_cast<EResourceType>(
        Optional<int>(json, "ResourceType", static_cast<int>(entry.ResourceType), where));
    entry.Count = Optional<std::int32_t>(json, "Count", entry.Count, where);
}

const nlohmann::json* List(const nlohmann::json& fields, const char* field) {
    auto it = fields.find(field);
    if (it == fields.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw std::invalid_argument(std::string("field \"") + field + "\" must be an array");
    return &*it;
}

}  // namespace

std::vector<AdditionalResourceDropSettings> TapResourceThrow::ReadEntries(const nlohmann::json& fields,
                                                                         const char* field) {
    std::vector<AdditionalResourceDropSettings> entries;
    if (const auto* list = List(fields, field)) {
        for (const auto& json : *list) ReadEntry(json, entries.emplace_back(), field);
    }
    return entries;
}

std::vector<AdditionalResourceDropSettingsWeighed> TapResourceThrow::ReadWeighedEntries(const nlohmann::json& fields,
                                                                                       const char* field) {
    std::vector<AdditionalResourceDropSettingsWeighed> entries;
    if (const auto* list = List(fields, field)) {
        for (const auto& json : *list) {
            auto& entry = entries.emplace_back();
            ReadEntry(json, entry, field);
            entry.RandomWeight = Optional<std::int32_t>(json, "RandomWeight", entry.RandomWeight, field);
        }
    }
    return entries;
}

const platform::engine::Template* TapResourceThrow::Prefab(const std::string& name,
                                                           const platform::engine::SceneObject& owner) {
    auto found = _prefabs.find(name);
    if (found != _prefabs.end()) return found->second ? &*found->second : nullptr;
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
    if (auto* tap = resource.GetComponent<ResourceTap>()) {
        tap->SetOverrideIcon(overrideIcon);
        tap->SetResourceStack({ResourceStack(entry.Count, entry.ResourceType)}, isAdditionalResources);
    }
    const Vector3 origin = interactable.position();
    const Vector3 middle = (entry.StartDropPosition + endOffset) * 0.5f;
    const float lift = (middle.x * middle.x + middle.y * middle.y + middle.z * middle.z) * 0.25f;
    platform::tween::DOPath(moved, {origin + middle + Vector3(0, lift, 0), origin + endOffset}, 0.4f,
                            platform::tween::PathType::CatmullRom, 10);
    return resource;
}

}  // namespace level
