/*
 * Wraps the template in a type of its own, so injection cannot confuse it with other templates,
 * and binds the manager under its interfaces too.
 */
#include "fx/effects/aura/FXBoosterAuraInstaller.h"

#include "fx/effects/aura/FXBoosterAuraManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "platform/di/DiContainer.h"

namespace fx {

void FXBoosterAuraInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInstance(FXBoosterAuraManager::AuraTemplate{_template}).WhenInjectedInto<FXBoosterAuraManager>();
    c.BindInterfacesAndSelfTo<FXBoosterAuraManager>().AsSingle().NonLazy();
}

}  // namespace fx
