/*
 * Extends the controller step with a worker view: the base binding runs first, then the view is
 * bound, and its parts follow only when a view exists, inactive children included.
 */
#include "level/interactables/installers/InteractableWithViewInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/installers/WorkerViewParts.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"

namespace level {

void InteractableWithViewInstaller::BindController() {
    InteractableInstaller::BindController();
    Container().Bind<WorkerView>().FromComponentInChildren(true).AsSingle();
    if (auto* view = gameObject().GetComponentInChildren<WorkerView>(true)) BindWorkerViewParts(Container(), *view);
}

}  // namespace level
