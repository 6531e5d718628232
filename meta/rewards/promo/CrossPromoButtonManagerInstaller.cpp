/*
 * Binds the cross-promotion manager and declares its signal beforehand, so the signal is on the
 * bus by the time the manager is made.
 */
#include "meta/rewards/promo/CrossPromoButtonManagerInstaller.h"

#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "platform/di/DiContainer.h"
#include "online/remote/RemoteSettingsManager.h"
#include "save/ISaveManager.h"

namespace meta {

void CrossPromoButtonManagerInstaller::InstallBindings() {
    auto& c = Container();
    // The guard skips the declaration when another installer has already made it.
    if (!c.Bus().IsDeclared<CrossPromoButtonUpdatedSignal>()) c.DeclareSignal<CrossPromoButtonUpdatedSignal>();
    c.BindInterfacesAndSelfTo<CrossPromoButtonManager>().AsSingle().NonLazy();
}

}  // namespace meta
