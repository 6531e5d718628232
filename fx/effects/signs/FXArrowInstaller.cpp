/*
 * Binds the arrow pool and then the manager whose constructor takes that pool by reference.
 */
#include "fx/effects/signs/FXArrowInstaller.h"

#include "fx/effects/EffectsCanvas.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "platform/di/DiContainer.h"

namespace fx {

void FXArrowInstaller::InstallBindings() {
    auto& c = Container();
    c.BindMemoryPool<FXArrowManager::Pool>()
        .WithInitialSize(2)
        .FromComponentInNewPrefab(_template)
        .WithGameObjectName("FXArrow")
        .UnderTransform([](platform::di::DiContainer& container) {
            // Given as a function, so the canvas child is looked up only when the binding calls it
            // with a container.
            return &GameCanvasChild(container, "FXArrowInstaller", "FXArrow");
        })
        .NonLazy();
    c.Bind<FXArrowManager>().AsSingle().NonLazy();
}

}  // namespace fx
