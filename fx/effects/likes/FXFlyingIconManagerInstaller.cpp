/*
 * Registers the effect components with the current host, then tells the container how to build the
 * icon pool and the manager whose constructor takes that pool.
 */
#include "fx/effects/likes/FXFlyingIconManagerInstaller.h"

#include "fx/effects/CanvasChild.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/likes/FXFlyingIcon.h"
#include "fx/effects/likes/FXFlyingIconManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

namespace fx {

void FXFlyingIconManagerInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXFlyingIcon::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(Like)
        .UnderTransform([](platform::di::DiContainer& container) { return CanvasChild(container, "FXWinItems"); })
        .NonLazy();
    c.BindInterfacesAndSelfTo<FXFlyingIconManager>().AsSingle().NonLazy();
}

}  // namespace fx
