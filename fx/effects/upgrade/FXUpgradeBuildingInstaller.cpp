/*
 * Registers FXUpgradeBuilding as one shared instance, built without a first request; the icon
 * locator and the signal bus must be resolvable too.
 */
#include "fx/effects/upgrade/FXUpgradeBuildingInstaller.h"

#include "fx/effects/upgrade/FXUpgradeBuilding.h"
#include "fx/effects/resources/FXDustManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace fx {

void FXUpgradeBuildingInstaller::InstallBindings() { Container().Bind<FXUpgradeBuilding>().AsSingle().NonLazy(); }

}  // namespace fx
