#pragma once
// A worker template's installer that swaps in the controller of a worker
// kind (TController derives from WorkerController and keeps its
// dependencies); everything else is the standard worker's.

#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerInstaller.h"
#include "platform/di/DiContainer.h"

namespace level {

template <class TController>
class WorkerKindInstaller : public WorkerInstaller {
protected:
    void BindWorkerController() override {
        platform::di::DiContainer& c = Container();
        c.Bind<bool>().WithId("HideOnExit").FromInstance(HideOnExit).template WhenInjectedInto<TController>();
        c.Bind<TController, WorkerController, IWorkerController, platform::di::IInitializable, IWorkerTapProvider>()
            .AsSingle();
        c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).template WhenInjectedInto<TController>();
    }
};

}  // namespace level
