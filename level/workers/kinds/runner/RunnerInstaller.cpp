/*
 * Adapts the plain worker's installation to a runner by adding its document fields, its controller
 * and its playing handler, with a choice between two animation controllers. The controller and
 * handler steps replace the worker's without calling them, while the field list and
 * InstallBindings extend the worker's own.
 */
#include "level/workers/kinds/runner/RunnerInstaller.h"

#include "level/interactables/controller/StateController.h"
#include "level/workers/kinds/KindBindings.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/kinds/runner/RunnerPlayingHandler.h"
#include "level/workers/kinds/runner/RunnerSimpleAnimationController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"


namespace level {

void RunnerInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    WorkerInstaller::DescribeFields(fields);
    fields.Field("TargetController", TargetController);
    fields.Field("IsSimpleAnimation", IsSimpleAnimation);
    fields.Field("IsCustomState", IsCustomState);
    // Takes effect only together with "IsCustomState"; without it the controller moves its target
    // to the next state and ignores this number.
    fields.Field("CustomState", CustomState);
}

void RunnerInstaller::InstallBindings() {
    WorkerInstaller::InstallBindings();
    kinds::DetachFromSpawningController(transform());
}

void RunnerInstaller::BindWorkerController() {
    // This step does not call the worker's version, so the three values with ids below are bound
    // for RunnerController here.
    auto& c = Container();
    // The runner keeps the worker's hide-on-exit default.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(true).WhenInjectedInto<RunnerController>();
    c.BindInterfacesAndSelfTo<RunnerController, WorkerController, IWorkerController, platform::di::IInitializable,
                              IWorkerTapProvider>()
        .AsSingle();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<RunnerController>();
    c.Bind<bool>().WithId("IsCustomState").FromInstance(IsCustomState).WhenInjectedInto<RunnerController>();
    c.Bind<int>().WithId("CustomState").FromInstance(CustomState).WhenInjectedInto<RunnerController>();
}

void RunnerInstaller::BindAnimationController() {
    if (!IsSimpleAnimation) {
        WorkerInstaller::BindAnimationController();
        return;
    }
    // Bound in place of the worker's animation controller, not beside it, and created without
    // being asked for.
    Container().BindInterfacesAndSelfTo<RunnerSimpleAnimationController>().AsSingle().NonLazy();
}

void RunnerInstaller::BindHandlers() {
    // Has to exist from the start, since it reacts to path changes through a subscription made in
    // its constructor.
    Container().BindInterfacesAndSelfTo<RunnerPlayingHandler>().AsSingle().NonLazy();
}

}  // namespace level
