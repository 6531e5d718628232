/*
 * Registers FXStartPack as one shared instance that the container builds without waiting for a
 * first request.
 */
#include "fx/effects/upgrade/FXStartPackInstaller.h"

#include "fx/effects/upgrade/FXStartPack.h"
#include "platform/di/DiContainer.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace fx {

void FXStartPackInstaller::InstallBindings() { Container().Bind<FXStartPack>().AsSingle().NonLazy(); }

}  // namespace fx
