/*
 * Ties the component names used in scene documents and worker templates to the C++ types behind
 * them, all in one registry. A type and its string are paired line by line, so one type can answer
 * to two names and both lead to the same class. The pass ends by handing the same registry to the
 * teleports, so a single call covers both groups.
 */
#include "level/workers/kinds/WorkerKindComponents.h"

#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/kinds/runner/RunnerInstaller.h"
#include "level/workers/kinds/citizen/CitizenInstaller.h"
#include "level/workers/kinds/additional/AdditionalWorkerFacade.h"
#include "level/workers/kinds/additional/AdditionalWorkerInstaller.h"
#include "level/workers/kinds/additional/AdditionalWorkerView.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/worker/IAIAnimationController.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/kinds/flooded/FloodedInstaller.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/kinds/cloud/CloudInstaller.h"
#include "level/workers/kinds/cloud/CloudView.h"
#include "level/workers/kinds/custom/CustomWorkerHungryInstaller.h"
#include "level/workers/kinds/custom/CustomWorkerHungryView.h"
#include "level/workers/kinds/custom/CustomWorkerInstaller.h"
#include "level/workers/kinds/dinosaur/DinosaurHungryInstaller.h"
#include "level/workers/kinds/dinosaur/DinosaurHungryView.h"
#include "level/workers/kinds/dinosaur/DinosaurInstaller.h"
#include "level/workers/teleports/TeleportComponents.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterWorkerKindComponents(platform::engine::ComponentRegistry& registry) {
    // The string is the key that documents use and is independent of the class name. Renaming the
    // C++ type leaves documents working, while changing the string leaves those that use it
    // without a match.
    platform::di::RegisterComponentOnce<RunnerInstaller>(registry, "RunnerInstaller");
    // The name earlier worker templates use.
    platform::di::RegisterComponentOnce<RunnerInstaller>(registry, "RunnerWorkerInstaller");
    platform::di::RegisterComponentOnce<FloodedInstaller>(registry, "FloodedInstaller");
    // The name earlier worker templates use.
    platform::di::RegisterComponentOnce<FloodedInstaller>(registry, "FloodedWorkerInstaller");
    platform::di::RegisterComponentOnce<CitizenInstaller>(registry, "CitizenInstaller");
    // The name earlier worker templates use.
    platform::di::RegisterComponentOnce<CitizenInstaller>(registry, "CitizenWorkerInstaller");
    // The kinds from here on have one name each.
    platform::di::RegisterComponentOnce<DinosaurInstaller>(registry, "DinosaurInstaller");
    platform::di::RegisterComponentOnce<DinosaurHungryInstaller>(registry, "DinosaurHungryInstaller");
    platform::di::RegisterComponentOnce<DinosaurHungryView>(registry, "DinosaurHungryView");
    platform::di::RegisterComponentOnce<CustomWorkerInstaller>(registry, "CustomWorkerInstaller");
    platform::di::RegisterComponentOnce<CustomWorkerHungryInstaller>(registry, "CustomWorkerHungryInstaller");
    platform::di::RegisterComponentOnce<CustomWorkerHungryView>(registry, "CustomWorkerHungryView");
    platform::di::RegisterComponentOnce<CloudInstaller>(registry, "CloudInstaller");
    platform::di::RegisterComponentOnce<CloudView>(registry, "CloudView");
    platform::di::RegisterComponentOnce<AdditionalWorkerInstaller>(registry, "AdditionalWorkerInstaller");
    // The installer takes this facade from its own scene object, so a template has to carry it
    // next to the installer.
    platform::di::RegisterComponentOnce<AdditionalWorkerFacade>(registry, "AdditionalWorkerFacade");
    // The installer looks for this view among the children of its object and skips the view
    // bindings when there is none.
    platform::di::RegisterComponentOnce<AdditionalWorkerView>(registry, "AdditionalWorkerView");
    // A name belongs to whichever registration comes first, so the order of these calls matters
    // only if two of them share a string.
    RegisterTeleportComponents(registry);
}

}  // namespace level
