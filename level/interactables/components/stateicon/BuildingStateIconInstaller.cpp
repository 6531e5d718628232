#include "level/interactables/components/stateicon/BuildingStateIconInstaller.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/DesignerReference.h"
#include "level/interactables/components/stateicon/BuildingStateIcon.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/json/Json.h"

namespace level {

void BuildingStateIconInstaller::ReadFields(const nlohmann::json& fields) {
    constexpr const char* where = "BuildingStateIconInstaller";
    _possibleUpdatePath = platform::json::Optional<std::string>(fields, "PossibleUpdate", _possibleUpdatePath, where);
    _unpossibleUpdatePath =
        platform::json::Optional<std::string>(fields, "UnpossibleUpdate", _unpossibleUpdatePath, where);
    _possibleBuildPath = platform::json::Optional<std::string>(fields, "PossibleBuild", _possibleBuildPath, where);
    _unpossibleBuildPath = platform::json::Optional<std::string>(fields, "UnpossibleBuild", _unpossibleBuildPath, where);
}

platform::engine::SpriteRenderer* BuildingStateIconInstaller::Resolve(platform::engine::SpriteRenderer* set,
                                                                      const std::string& path) const {
    if (set != nullptr || path.empty()) return set;
    auto* object = DesignerReference::Resolve(*this, path);
    return object != nullptr ? object->GetComponent<platform::engine::SpriteRenderer>() : nullptr;
}

void BuildingStateIconInstaller::InstallBindings() {
    auto& c = Container();
    PossibleUpdate = Resolve(PossibleUpdate, _possibleUpdatePath);
    UnpossibleUpdate = Resolve(UnpossibleUpdate, _unpossibleUpdatePath);
    PossibleBuild = Resolve(PossibleBuild, _possibleBuildPath);
    UnpossibleBuild = Resolve(UnpossibleBuild, _unpossibleBuildPath);
    const std::pair<platform::engine::SpriteRenderer*, const char*> renderers[] = {
        {PossibleUpdate, "PossibleUpdate"},
        {UnpossibleUpdate, "UnpossibleUpdate"},
        {PossibleBuild, "PossibleBuild"},
        {UnpossibleBuild, "UnpossibleBuild"}};
    for (const auto& [renderer, id] : renderers) {
        // A missing one is reported by the icon itself, which then stays hidden.
        if (renderer != nullptr) {
            c.Bind<platform::engine::SpriteRenderer>().WithId(id).FromInstance(*renderer).WhenInjectedInto<BuildingStateIcon>();
        }
    }
    if (gameObject().GetComponentInChildren<BuildingStateIcon>(true) == nullptr) {
        core::LogSystem::Error("[BuildingStateIconInstaller] No BuildingStateIcon: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    c.Bind<BuildingStateIcon>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level
