/*
 * Registers the effect components with the current host, then binds the like pool and the manager
 * that spawns from it.
 */
#include "fx/effects/likes/FXLikeManagerInstaller.h"

#include "fx/effects/CanvasChild.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/likes/FXLike.h"
#include "fx/effects/likes/FXLikeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

namespace fx {

void FXLikeManagerInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXLike::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(Like)
        .UnderTransform([](platform::di::DiContainer& container) { return CanvasChild(container, "FXWinItems"); })
        .NonLazy();
    // Bound as a single instance, so each user shares one landing point and one list of running
    // sequences.
    c.Bind<FXLikeManager>().AsSingle().NonLazy();
}

}  // namespace fx
