/*
 * Sets up the signal and the handler that hide the interface.
 */
#include "devtools/devmode/DevModeUIHandlerInstaller.h"

#include "devtools/DevHideUISignal.h"
#include "devtools/devmode/DevModeUIHandler.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/di/DiContainer.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

namespace devtools {

void DevModeUIHandlerInstaller::InstallBindings() {
    // Declared ahead of the build check, so the signal is known in a player's build too, where no
    // handler is bound.
    Container().DeclareSignal<DevHideUISignal>();
    if (!IsDeveloperBuild()) return;
    Container().BindInterfacesAndSelfTo<DevModeUIHandler>().AsSingle().NonLazy();
}

}  // namespace devtools
