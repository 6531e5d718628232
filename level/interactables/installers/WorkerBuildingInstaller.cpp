#include "level/interactables/installers/WorkerBuildingInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/handlers/AviabilityUpgradeAudioHandler.h"
#include "platform/json/Json.h"

namespace level {

void WorkerBuildingInstaller::ReadFields(const nlohmann::json& fields) {
    InteractableInstaller::ReadFields(fields);
    IsTutorialLevel = platform::json::Optional<bool>(fields, "IsTutorialLevel", IsTutorialLevel, "WorkerBuildingInstaller");
}

void WorkerBuildingInstaller::InstallBindings() {
    InteractableInstaller::InstallBindings();
    BindHandler<AviabilityUpgradeAudioHandler>();
}

void WorkerBuildingInstaller::BindController() {
    if (auto* building = gameObject().GetComponent<WorkerBuilding>()) building->IsTutorialLevel = IsTutorialLevel;
    BindControllerAs<StateController>();
}

}  // namespace level
