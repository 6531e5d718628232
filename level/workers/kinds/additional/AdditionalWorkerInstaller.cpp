/*
 * Replaces three binding steps of the worker installer so that requests for the core's facade and
 * view types are met by the additional worker's own classes. The view step depends on the
 * template: the view's parts, effects and animation are bound only when a view is found among the
 * children.
 */
#include "level/workers/kinds/additional/AdditionalWorkerInstaller.h"

#include "level/workers/handlers/WorkerGameOverHandler.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/handlers/WorkerGameStartHandler.h"
#include "level/workers/kinds/KindBindings.h"
#include "level/workers/kinds/additional/AdditionalWorkerAnimationController.h"
#include "level/workers/kinds/additional/AdditionalWorkerFacade.h"
#include "level/workers/kinds/additional/AdditionalWorkerView.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void AdditionalWorkerInstaller::BindFacade() {
    auto& c = Container();
    c.Bind<AdditionalWorkerFacade, WorkerFacade, IWorker, IAIFacade>().FromComponentOn(gameObject()).AsSingle();
    // Scoped to WorkerFacade, which AdditionalWorkerFacade names as its InjectBase, and not to the
    // derived type.
    c.Bind<WorkerAudioSettingsRecord>().FromInstance(WorkerAudioSettings).WhenInjectedInto<WorkerFacade>();
}

void AdditionalWorkerInstaller::BindWorkerView() {
    auto& c = Container();
    auto* view = GetComponentInChildren<AdditionalWorkerView>(true);
    if (view == nullptr) return;
    platform::engine::SceneObject& viewObject = view->gameObject();
    c.Bind<AdditionalWorkerView, WorkerView, IWorkerView, IAIViewController>().FromComponentInChildren().AsSingle();
    // An effect left unset in the template gets no binding under its id at all, rather than an
    // empty one.
    if (RunEffect) c.Bind<platform::engine::Template>().WithId("RunEffect").FromInstance(*RunEffect);
    if (TeleportationEffect) c.Bind<platform::engine::Template>().WithId("TeleportEffect").FromInstance(*TeleportationEffect);
    if (BoosterInteractEffect) {
        c.Bind<platform::engine::Template>().WithId("BoosterInteractEffect").FromInstance(*BoosterInteractEffect);
    }
    if (BoosterEffect) c.Bind<platform::engine::Template>().WithId("BoosterEffect").FromInstance(*BoosterEffect);
    kinds::BindViewParts(c, viewObject);
    // NonLazy has the container create the controller at once instead of waiting for something to
    // ask for it.
    c.BindInterfacesAndSelfTo<AdditionalWorkerAnimationController>().AsSingle().NonLazy();
    c.Bind<WorkerAnimatorEventListener>().FromNewComponentOn(viewObject).AsSingle();
}

void AdditionalWorkerInstaller::BindHandlers() {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<WorkerGameStartHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<WorkerGameOverHandler>().AsSingle().NonLazy();
    BindInputHandler();
}

}  // namespace level
