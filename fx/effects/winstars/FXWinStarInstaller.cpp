/*
 * Binds two pools of stars built from the same template and the manager that takes both by
 * reference; the distinct pool types keep the bindings apart.
 */
#include "fx/effects/winstars/FXWinStarInstaller.h"

#include "fx/effects/winstars/FXWinStar.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "fx/effects/CanvasChild.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace fx {

void FXWinStarInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXWinStar::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(Coin)
        .UnderTransform([](platform::di::DiContainer& container) { return CanvasChild(container, "FXWinItems"); })
        .NonLazy();
    c.BindMemoryPool<FXWinStar::PoolSecond>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(Coin)
        .UnderTransform([](platform::di::DiContainer& container) { return CanvasChild(container, "FXWinStar"); })
        .NonLazy();
    // Its constructor subscribes to game state changes, so being built at once lets it hear them
    // before anybody asks for a star.
    c.BindInterfacesAndSelfTo<FXWinStarManager>().AsSingle().NonLazy();
}

}  // namespace fx
