/*
 * Binds the hammer sprite pool and then the manager whose constructor takes that pool by
 * reference.
 */
#include "fx/effects/signs/FXHammerManagerInstaller.h"

#include "fx/effects/EffectsCanvas.h"
#include "fx/effects/signs/FXHammerManager.h"
#include "platform/di/DiContainer.h"

namespace fx {

void FXHammerManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.BindMemoryPool<FXHammerManager::Pool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(_template)
        .WithGameObjectName("FXHammer")
        .UnderTransform([](platform::di::DiContainer& container) {
            // The canvas child is looked up when the binding calls this function, not in the body
            // of InstallBindings.
            return &GameCanvasChild(container, "FXHammerManagerInstaller", "FXHammer");
        })
        .NonLazy();
    c.Bind<FXHammerManager>().AsSingle().NonLazy();
}

}  // namespace fx
