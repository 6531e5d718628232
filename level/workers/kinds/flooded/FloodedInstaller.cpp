/*
 * Binds FloodedController, the values and task factories its constructor asks for, and the handler
 * that starts it. Both methods replace the citizen's steps without calling them, so whatever the
 * controller needs from these steps has to be bound here.
 */
#include "level/workers/kinds/flooded/FloodedInstaller.h"

#include "level/workers/kinds/flooded/FloodedController.h"
#include "level/workers/kinds/flooded/FloodedPlayingHandler.h"
#include "platform/di/DiContainer.h"

namespace level {

void FloodedInstaller::BindWorkerController() {
    auto& c = Container();
    // The flooded worker keeps the worker's hide-on-exit default.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(true).WhenInjectedInto<FloodedController>();
    // One controller stands behind all these types, so code that asks for a WorkerController or an
    // IWorkerController gets the same object as code that asks for FloodedController.
    c.BindInterfacesAndSelfTo<FloodedController, CitizenController, WorkerController, IWorkerController,
                              platform::di::IInitializable, IWorkerTapProvider>()
        .AsSingle();
    // The ids must match those in FloodedController's Inject list.
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<FloodedController>();
    c.Bind<std::string>().WithId("NameSkin").FromInstance(NameSkin).WhenInjectedInto<FloodedController>();
    c.BindFactory<AIWaitAviabilityPathTask::Factory>();
    c.BindFactory<AIWaitAviabilityOneOfSeveralPathsTask::Factory>();
    c.BindFactory<AIWaitTargetStateTask::Factory>();
}

void FloodedInstaller::BindHandlers() {
    // Created without being asked for: the handler does its work through the subscription made in
    // its constructor.
    Container().BindInterfacesAndSelfTo<FloodedPlayingHandler>().AsSingle().NonLazy();
}

}  // namespace level
