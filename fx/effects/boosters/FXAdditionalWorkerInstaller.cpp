/*
 * Sets up the icon pool and the manager that draws from it.
 */
#include "fx/effects/boosters/FXAdditionalWorkerInstaller.h"

#include "fx/effects/EffectsCanvas.h"
#include "fx/effects/boosters/FXAdditionalWorkerManager.h"
#include "platform/di/DiContainer.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace fx {

void FXAdditionalWorkerInstaller::InstallBindings() {
    auto& c = Container();
    c.BindMemoryPool<FXAdditionalWorker::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(_template)
        .WithGameObjectName("FXAdditionalWorker")
        .UnderTransform([](platform::di::DiContainer& container) {
            // Passed as a callback that receives the container, so the canvas child is looked up
            // when the pool asks for its parent, not while this method runs.
            return &GameCanvasChild(container, "FXAdditionalWorkerInstaller", "FXBoosters");
        })
        .NonLazy();
    c.Bind<FXAdditionalWorkerManager>().AsSingle().NonLazy();
}

}  // namespace fx
