/*
 * Assembles the container of a hungry dinosaur by overriding single parts of the plain worker's
 * installation. The step factories and the two tagged values feed the controller's constructor,
 * and the view is bound as the IHungryProvider which that constructor also takes. Controller and
 * view thus share one hunger state without knowing each other's class.
 */
#include "level/workers/kinds/dinosaur/DinosaurHungryInstaller.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/workers/kinds/KindBindings.h"
#include "level/workers/kinds/dinosaur/DinosaurHungryController.h"
#include "level/workers/kinds/dinosaur/DinosaurHungryView.h"
#include "level/workers/view/WorkerAnimationController.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void DinosaurHungryInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    WorkerInstaller::DescribeFields(fields);
    fields.Field("WorkerType", WorkerType);
}

void DinosaurHungryInstaller::SetupTaskFactories() {
    auto& c = Container();
    // The base factories stay, because the hungry controller still uses the plain move and wait
    // steps. The three added ones match the factory parameters of its constructor.
    WorkerInstaller::SetupTaskFactories();
    c.BindFactory<AIInteractHungryTask::Factory>();
    c.BindFactory<AISecondaryInteractHungryTask::Factory>();
    c.BindFactory<AIWaitFoodTask::Factory>();
}

void DinosaurHungryInstaller::BindWorkerController() {
    auto& c = Container();
    // A bare bool or float says nothing about its meaning, so the id and the target class tie each
    // value to one constructor parameter. These ids must match those in the controller's Inject
    // list.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(HideOnExit).WhenInjectedInto<DinosaurHungryController>();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<DinosaurHungryController>();
    // One binding with AsSingle makes these types resolve to the same controller, so state such as
    // _isInteraction exists once per dinosaur.
    c.BindInterfacesAndSelfTo<DinosaurHungryController, WorkerController, IWorkerController,
                              platform::di::IInitializable, IWorkerTapProvider>()
        .AsSingle();
}

void DinosaurHungryInstaller::BindWorkerView() {
    auto& c = Container();
    auto* view = GetComponentInChildren<DinosaurHungryView>(true);
    // The template needs a DinosaurHungryView child. Without one no IHungryProvider is bound here,
    // and the controller's constructor asks for one.
    if (view == nullptr) return;
    platform::engine::SceneObject& viewObject = view->gameObject();
    // The view and the hunger provider must be the same object: Hungry and Feed change both the
    // flag and the visibility.
    c.Bind<DinosaurHungryView, WorkerView, IWorkerView, IAIViewController, IHungryProvider,
           platform::di::IInitializable>()
        .FromComponentInChildren()
        .AsSingle();
    // Effects are optional; one that is not set in the template stays unbound.
    if (RunEffect) c.Bind<platform::engine::Template>().WithId("RunEffect").FromInstance(*RunEffect);
    if (TeleportationEffect) c.Bind<platform::engine::Template>().WithId("TeleportEffect").FromInstance(*TeleportationEffect);
    if (BoosterInteractEffect) {
        c.Bind<platform::engine::Template>().WithId("BoosterInteractEffect").FromInstance(*BoosterInteractEffect);
    }
    if (BoosterEffect) c.Bind<platform::engine::Template>().WithId("BoosterEffect").FromInstance(*BoosterEffect);
    kinds::BindViewParts(c, viewObject);
    // NonLazy creates the animation controller even if no other object asks for it.
    c.BindInterfacesAndSelfTo<WorkerAnimationController>().AsSingle().NonLazy();
    c.Bind<WorkerAnimatorEventListener>().FromNewComponentOn(viewObject).AsSingle();
}

void DinosaurHungryInstaller::BindHandlers() { kinds::BindPlainHandlers(Container()); }

void DinosaurHungryInstaller::DeclareSignals() {
    // The base signals are kept, and the three availability signals are added to this worker's
    // container.
    WorkerInstaller::DeclareSignals();
    auto& c = Container();
    c.DeclareSignal<AviabilityChangedSignal>();
    c.DeclareSignal<PathAviabilityChangedSignal>();
    c.DeclareSignal<ResourcesAviabilityChangedSignal>();
}

}  // namespace level
