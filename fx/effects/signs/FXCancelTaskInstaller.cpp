/*
 * Makes sure the cancel signal exists, then binds the sign pool and the manager that listens to
 * the signal and spawns from the pool.
 */
#include "fx/effects/signs/FXCancelTaskInstaller.h"

#include "fx/CancelTaskSignal.h"
#include "fx/effects/EffectsCanvas.h"
#include "fx/effects/signs/FXCancelTaskManager.h"
#include "platform/di/DiContainer.h"

namespace fx {

void FXCancelTaskInstaller::InstallBindings() {
    auto& c = Container();
    // The check avoids declaring the signal twice. It must be declared by the time the manager's
    // Initialize subscribes to it.
    if (!c.Bus().IsDeclared<CancelTaskSignal>()) c.DeclareSignal<CancelTaskSignal>();
    c.BindMemoryPool<FXCancelTask::Pool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(_template)
        .WithGameObjectName("FXCancelTask")
        .UnderTransform([](platform::di::DiContainer& container) {
            return &GameCanvasChild(container, "FXCancelTaskInstaller", "FXCancelTasks");
        })
        .NonLazy();
    c.BindInterfacesAndSelfTo<FXCancelTaskManager>().AsSingle().NonLazy();
}

}  // namespace fx
