/*
 * Fills the worker installer's hooks with the cloud's own bindings. The pieces depend on each
 * other: the controller needs the two step factories added in SetupTaskFactories, and the view
 * needs the renderer list gathered in BindWorkerView.
 */
#include "level/workers/kinds/cloud/CloudInstaller.h"

#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/handlers/CloudInputHandler.h"
#include "level/workers/kinds/cloud/CloudAnimationController.h"
#include "level/workers/kinds/cloud/CloudController.h"
#include "level/workers/kinds/cloud/CloudView.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Renderer.h"
#include "ui/windows/managers/WindowManager.h"

#include <utility>

namespace level {

void CloudInstaller::BindWorkerController() {
    auto& c = Container();
    // Fixed for the cloud, and limited to CloudController so that the bool reaches no other class.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(true).WhenInjectedInto<CloudController>();
    c.BindInterfacesAndSelfTo<CloudController, WorkerController, IWorkerController, platform::di::IInitializable,
                              IWorkerTapProvider>()
        .AsSingle();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<CloudController>();
}

void CloudInstaller::SetupTaskFactories() {
    // The base factories stay, since CloudController also uses the common steps, such as
    // MoveToPosition in its teleport home.
    WorkerInstaller::SetupTaskFactories();
    Container().BindFactory<AITeleportToPositionTask::Factory>();
    Container().BindFactory<AIDragAndDropTask::Factory>();
}

void CloudInstaller::BindWorkerView() {
    auto& c = Container();
    auto* view = GetComponentInChildren<CloudView>(true);
    // Without a view the animation controller below is not bound either.
    if (view == nullptr) return;
    c.Bind<CloudView, WorkerView, IWorkerView, IAIViewController>().FromComponentInChildren().AsSingle();
    if (BoosterInteractEffect) {
        c.Bind<platform::engine::Template>().WithId("BoosterInteractEffect").FromInstance(*BoosterInteractEffect);
    }
    if (BoosterEffect) c.Bind<platform::engine::Template>().WithId("BoosterEffect").FromInstance(*BoosterEffect);
    WorkerView::Renderers bottom;
    if (platform::engine::SceneObject* down = view->gameObject().Find("down")) {
        for (auto* renderer : down->GetComponentsInChildren<platform::engine::Renderer>(true)) {
            // Renderers switched off in the template are left out: of three under "down" with one
            // disabled, two are listed. Without a "down" object the list is empty but still bound,
            // because CloudView::Construct asks for it.
            if (renderer->enabled()) bottom.push_back(renderer);
        }
    }
    // Moved in: an lvalue instance would be held by reference.
    c.Bind<WorkerView::Renderers>().WithId("BottomRenderers").FromInstance(std::move(bottom));
    c.BindInterfacesAndSelfTo<CloudAnimationController>().AsSingle().NonLazy();
}

void CloudInstaller::BindInputHandler() {
    Container().BindInterfacesAndSelfTo<CloudInputHandler>().AsSingle().NonLazy();
}

}  // namespace level
