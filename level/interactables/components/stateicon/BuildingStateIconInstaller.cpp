/*
 * Hands a building's state icon what its Construct asks for. The scene supplies four renderers
 * through DescribeFields; InstallBindings registers each one present under its id, then looks for
 * the icon component and binds that last.
 */
#include "level/interactables/components/stateicon/BuildingStateIconInstaller.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/stateicon/BuildingStateIcon.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace level {

void BuildingStateIconInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("PossibleUpdate", PossibleUpdate);
    fields.Field("UnpossibleUpdate", UnpossibleUpdate);
    fields.Field("PossibleBuild", PossibleBuild);
    fields.Field("UnpossibleBuild", UnpossibleBuild);
}

void BuildingStateIconInstaller::InstallBindings() {
    auto& c = Container();
    // The ids must match the Id parameters of BuildingStateIcon::Construct letter for letter,
    // since four bindings of the same type are told apart by nothing else.
    const std::pair<platform::engine::SpriteRenderer*, const char*> renderers[] = {
        {PossibleUpdate, "PossibleUpdate"},
        {UnpossibleUpdate, "UnpossibleUpdate"},
        {PossibleBuild, "PossibleBuild"},
        {UnpossibleBuild, "UnpossibleBuild"}};
    for (const auto& [renderer, id] : renderers) {
        // A missing one is reported by the icon itself, which then stays hidden.
        if (renderer != nullptr) {
            // The condition keeps these renderers from reaching another class in the sub-container
            // that asks for a SpriteRenderer.
            c.Bind<platform::engine::SpriteRenderer>().WithId(id).FromInstance(*renderer).WhenInjectedInto<BuildingStateIcon>();
        }
    }
    // Checked before binding, so a building without the icon gives an error with its scene path
    // instead of a binding that finds no component.
    if (gameObject().GetComponentInChildren<BuildingStateIcon>(true) == nullptr) {
        core::LogSystem::Error("[BuildingStateIconInstaller] No BuildingStateIcon: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    c.Bind<BuildingStateIcon>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level
