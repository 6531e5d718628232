/*
 * Installs a worker building by adding two things to the common steps: the tutorial flag, handed
 * over during the controller step, and a sound handler bound after all the common steps.
 */
#include "level/interactables/installers/WorkerBuildingInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/handlers/AviabilityUpgradeAudioHandler.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void WorkerBuildingInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    InteractableInstaller::DescribeFields(fields);
    fields.Field("IsTutorialLevel", IsTutorialLevel);
}

void WorkerBuildingInstaller::InstallBindings() {
    InteractableInstaller::InstallBindings();
    BindHandler<AviabilityUpgradeAudioHandler>();
}

void WorkerBuildingInstaller::BindController() {
    // A root without a WorkerBuilding skips the copy; the controller is bound either way.
    if (auto* building = gameObject().GetComponent<WorkerBuilding>()) building->IsTutorialLevel = IsTutorialLevel;
    BindControllerAs<StateController>();
}

}  // namespace level
