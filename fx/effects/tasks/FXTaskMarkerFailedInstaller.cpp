/*
 * Binds the failed-task marker pool, with no parent transform set, and then the manager that takes
 * the pool and is bound under its interfaces too.
 */
#include "fx/effects/tasks/FXTaskMarkerFailedInstaller.h"

#include "fx/effects/tasks/FXTaskMarkerFailedManager.h"
#include "platform/di/DiContainer.h"

namespace fx {

void FXTaskMarkerFailedInstaller::InstallBindings() {
    auto& c = Container();
    c.BindMemoryPool<FXTaskMarkerFailed::Pool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(_template)
        .WithGameObjectName("FXTaskMarkerFailed")
        .NonLazy();
    c.BindInterfacesAndSelfTo<FXTaskMarkerFailedManager>().AsSingle().NonLazy();
}

}  // namespace fx
