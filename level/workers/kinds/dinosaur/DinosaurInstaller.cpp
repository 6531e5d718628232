/*
 * Builds the whole container of a dinosaur in one method: step factories, facade, view,
 * controller, AI queue, model, movement and animation. The view decides how much is bound, since
 * the view parts, the animation controller and its event listener depend on it. Values such as
 * HideOnExit and GoHomeTimeout are bound by id for the one class that takes them.
 */
#include "level/workers/kinds/dinosaur/DinosaurInstaller.h"

#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/ai/waiting/AIWaitAviabilityPathTask.h"
#include "level/workers/ai/waiting/AIWaitTargetStateTask.h"
#include "level/workers/ai/working/AIFastInteractTask.h"
#include "level/workers/handlers/WorkerGameOverHandler.h"
#include "level/workers/handlers/WorkerGameStartHandler.h"
#include "level/workers/handlers/WorkerPlayingHandler.h"
#include "level/workers/kinds/dinosaur/DinosaurAnimationController.h"
#include "level/workers/kinds/dinosaur/DinosaurController.h"
#include "level/workers/kinds/KindBindings.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathSeeker.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

using platform::engine::SceneObject;

// The strings are the field names in the template document; renaming one here breaks the link to
// values already stored under it.
void DinosaurInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Epsilon", Epsilon);
    fields.Field("Speed", Speed);
    fields.Field("GoHomeTimeout", GoHomeTimeout);
    fields.Field("WorkerAudioSettings", WorkerAudioSettings);
}

void DinosaurInstaller::InstallBindings() {
    auto& c = Container();
    kinds::BindWorkerStepFactories(c);
    c.BindFactory<AIFastInteractTask::Factory>();
    c.BindFactory<AIWaitAviabilityPathTask::Factory>();
    c.BindFactory<AIWaitTargetStateTask::Factory>();

    c.Bind<WorkerFacade, IWorker, IAIFacade>().FromComponentOn(gameObject()).AsSingle();
    // Limited to the facade, so other classes in the container cannot pick up these audio settings
    // by type.
    c.Bind<KindAudioSettings>().FromInstance(WorkerAudioSettings).WhenInjectedInto<WorkerFacade>();

    auto* view = GetComponentInChildren<WorkerView>(true);
    // The view found above serves as a check that the component exists; the container looks it up
    // again for the binding.
    if (view != nullptr) c.Bind<WorkerView, IWorkerView, IAIViewController>().FromComponentInChildren().AsSingle();
    c.Bind<platform::engine::Transform>().FromInstance(gameObject().transform());

    // The dinosaur keeps the plain worker's hide-on-exit default.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(true).WhenInjectedInto<DinosaurController>();
    // One controller stands behind its own class and these interfaces, so taps, initialisation and
    // tasks reach the same object.
    c.BindInterfacesAndSelfTo<DinosaurController, WorkerController, IWorkerController, platform::di::IInitializable,
                              IWorkerTapProvider>()
        .AsSingle();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<DinosaurController>();

    c.BindInterfacesAndSelfTo<AIController>().AsSingle();
    c.Bind<WorkerModel>().AsSingle();
    // The model is given the type Dinosaur here, not a value from the template.
    c.Bind<EWorkerType>().FromInstance(EWorkerType::Dinosaur).WhenInjectedInto<WorkerModel>();
    kinds::BindMovement(c, gameObject().transform(), Speed, Epsilon);

    // Without a view there is nothing to animate, so neither the animation controller nor its
    // listener is bound.
    if (view != nullptr) {
        SceneObject& viewObject = view->gameObject();
        kinds::BindViewParts(c, viewObject);
        c.BindInterfacesAndSelfTo<DinosaurAnimationController>().AsSingle().NonLazy();
        // The listener is added to the view's object here, so the template does not have to carry
        // it.
        c.Bind<WorkerAnimatorEventListener>().FromNewComponentOn(viewObject).AsSingle();
    }
    // The list is gathered once, at installation, and DinosaurAnimationController copies it.
    // Animators added to the object later are therefore not driven by it.
    c.Bind<std::vector<platform::engine::Animator*>>().FromInstance(
        gameObject().GetComponentsInChildren<platform::engine::Animator>(true));

    kinds::BindPlainHandlers(c);
}

}  // namespace level
