#pragma once
// What the tap-drop states share: the drop templates loaded once by name,
// and the throw of one resource object out of the interactable.

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Vector3.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class SceneObject;
class Transform;
}  // namespace platform::engine

namespace level {

class TapResourceThrow {
public:
    // A template given in code stands for the named one.
    void SetPrefab(const std::string& name, platform::engine::Template prefab) { _prefabs[name] = std::move(prefab); }
    // nullptr (logged once with the owner's scene path) for an empty, missing or broken template.
    const platform::engine::Template* Prefab(const std::string& name, const platform::engine::SceneObject& owner);

    // Makes the object at `start` under the interactable's parent, detaches
    // it, fills a ResourceTap with the icon and the stack, and flies it in
    // 0.4 s over the arc to the interactable's position plus `endOffset`.
    static platform::engine::SceneObject& Throw(platform::di::DiContainer& container,
                                                const platform::engine::Template& prefab,
                                                platform::engine::Transform& interactable,
                                                const platform::engine::Vector3& start,
                                                const AdditionalResourceDropSettings& entry,
                                                const platform::engine::Vector3& endOffset,
                                                const std::string& overrideIcon, bool isAdditionalResources);

private:
    std::map<std::string, std::optional<platform::engine::Template>> _prefabs;
};

}  // namespace level
