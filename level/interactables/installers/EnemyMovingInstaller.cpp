/*
 * Adds movement and worker-view bindings to the base controller binding, all inside the controller
 * hook, so they precede the handlers bound after it.
 */
#include "level/interactables/installers/EnemyMovingInstaller.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/installers/WorkerViewParts.h"
#include "level/interactables/kinds/movers/IMovementProvider.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"

namespace level {

void EnemyMovingInstaller::BindController() {
    InteractableInstaller::BindController();
    // A root without a mover is accepted silently, and IMovementProvider then stays unbound here.
    if (auto* mover = gameObject().GetComponent<IMovementProvider>()) {
        Container().Bind<IMovementProvider>().FromInstance(*mover).AsSingle();
    }
    auto* view = gameObject().GetComponentInChildren<WorkerView>(true);
    if (view == nullptr) {
        core::LogSystem::Error("[Interactable] moving enemy without a worker view: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Installation continues after the error, but neither the view nor its parts are bound.
        return;
    }
    Container().Bind<WorkerView>().FromInstance(*view).AsSingle();
    BindWorkerViewParts(Container(), *view);
}

}  // namespace level
