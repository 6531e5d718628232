/*
 * Declares the building's worker signals and binds the icons and their controller, so that
 * WorkerIconController::Construct can take the icons as one vector and subscribe to the enter
 * signal.
 */
#include "level/interactables/components/workericons/WorkerIconControllerInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/workericons/WorkerIcon.h"
#include "level/interactables/components/workericons/WorkerIconController.h"
#include "level/interactables/components/workericons/WorkerIconSignals.h"
#include "platform/di/DiContainer.h"

namespace level {

void WorkerIconControllerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<WorkerIcons::WorkerCreatedSignal>();
    c.DeclareSignal<WorkerIcons::WorkerExitSignal>();
    c.DeclareSignal<WorkerIcons::WorkerEnterSignal>();
    // The order in which the icons are found matters: the controller hands them out to workers by
    // index.
    c.Bind<WorkerIcon>().FromComponentsInChildren(true).WhenInjectedInto<WorkerIconController>();
    c.Bind<WorkerIconController>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level
