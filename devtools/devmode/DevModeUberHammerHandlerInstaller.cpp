/*
 * Checks the build once, when the scene is installed, before it touches the container.
 */
#include "devtools/devmode/DevModeUberHammerHandlerInstaller.h"

#include "app/flow/GameManager.h"
#include "devtools/devmode/DevModeUberHammerHandler.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"

namespace devtools {

void DevModeUberHammerHandlerInstaller::InstallBindings() {
    if (!IsDeveloperBuild()) return;
    // NonLazy creates the handler with the container, without waiting for another object to ask.
    Container().BindInterfacesAndSelfTo<DevModeUberHammerHandler>().AsSingle().NonLazy();
}

}  // namespace devtools
