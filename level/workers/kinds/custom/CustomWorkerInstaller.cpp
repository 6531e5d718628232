/*
 * Sets up a custom worker's container from the object it sits on: step factories, facade, view,
 * controller, AI, model, movement and handlers. The worker type comes from a field and ends in the
 * model, so one installer can serve several types. A worker without a view still gets the parts
 * that do not depend on one.
 */
#include "level/workers/kinds/custom/CustomWorkerInstaller.h"

#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/ai/waiting/AIWaitAviabilityPathTask.h"
#include "level/workers/ai/waiting/AIWaitTargetStateTask.h"
#include "level/workers/kinds/KindBindings.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/kinds/custom/CustomWorkerController.h"
#include "level/workers/kinds/dinosaur/DinosaurAnimationController.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void CustomWorkerInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    WorkerInstaller::DescribeFields(fields);
    fields.Field("WorkerType", WorkerType);
}

// Does not call the base InstallBindings, so what this worker needs must be bound here or in the
// helpers it calls.
void CustomWorkerInstaller::InstallBindings() {
    auto& c = Container();
    SetupTaskFactories();
    // Two waiting steps bound in addition to those from SetupTaskFactories.
    c.BindFactory<AIWaitAviabilityPathTask::Factory>();
    c.BindFactory<AIWaitTargetStateTask::Factory>();

    c.Bind<WorkerFacade, IWorker, IAIFacade>().FromComponentOn(gameObject()).AsSingle();
    c.Bind<WorkerAudioSettingsRecord>().FromInstance(WorkerAudioSettings).WhenInjectedInto<WorkerFacade>();
    auto* view = GetComponentInChildren<WorkerView>(true);
    if (view != nullptr) c.Bind<WorkerView, IWorkerView, IAIViewController>().FromComponentInChildren().AsSingle();
    // The transform of the worker's root object, not of its view.
    c.Bind<platform::engine::Transform>().FromInstance(gameObject().transform());

    // Always true here, whatever the template says, while the timeout below comes from a field.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(true).WhenInjectedInto<CustomWorkerController>();
    c.BindInterfacesAndSelfTo<CustomWorkerController, WorkerController, IWorkerController, platform::di::IInitializable,
                              IWorkerTapProvider>()
        .AsSingle();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<CustomWorkerController>();

    c.BindInterfacesAndSelfTo<AIController>().AsSingle();
    c.Bind<WorkerModel>().AsSingle();
    // Limited to WorkerModel, which is how the type chosen in the template reaches the worker.
    c.Bind<EWorkerType>().FromInstance(WorkerType).WhenInjectedInto<WorkerModel>();
    kinds::BindMovement(c, gameObject().transform(), Speed, Epsilon);

    // These bindings need the view's object, so they share the condition under which the view
    // itself was bound.
    if (view != nullptr) {
        platform::engine::SceneObject& viewObject = view->gameObject();
        kinds::BindViewParts(c, viewObject);
        c.BindInterfacesAndSelfTo<DinosaurAnimationController>().AsSingle().NonLazy();
        c.Bind<WorkerAnimatorEventListener>().FromNewComponentOn(viewObject).AsSingle();
    }
    // Collected from the whole worker, not just the view, and only once: animators added after
    // installation are not in the list.
    c.Bind<std::vector<platform::engine::Animator*>>().FromInstance(
        gameObject().GetComponentsInChildren<platform::engine::Animator>(true));
    kinds::BindPlainHandlers(c);
}

}  // namespace level
