/*
 * Registers the effect components with the current host, then binds the dust pool and the manager
 * that is built on it.
 */
#include "fx/effects/resources/FXDustInstaller.h"

#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDust.h"
#include "fx/effects/resources/FXDustManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace fx {

void FXDustInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    // The manager's constructor takes this pool by reference, so the container needs both
    // bindings.
    c.BindMemoryPool<FXDust::Pool>().WithInitialSize(3).FromComponentInNewPrefab(DustTemplate).UnderTransformGroup("FXDust").NonLazy();
    c.Bind<FXDustManager>().AsSingle().NonLazy();
}

}  // namespace fx
