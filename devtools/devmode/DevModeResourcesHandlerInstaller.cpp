/*
 * Adds the developer resources handler to the level's container, in developer builds only.
 */
#include "devtools/devmode/DevModeResourcesHandlerInstaller.h"

#include "devtools/devmode/DevModeResourcesHandler.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/di/DiContainer.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

namespace devtools {

void DevModeResourcesHandlerInstaller::InstallBindings() {
    if (!IsDeveloperBuild()) return;
    // NonLazy creates the handler with the container; it works only through its subscription, so
    // no other object need request it.
    Container().BindInterfacesAndSelfTo<DevModeResourcesHandler>().AsSingle().NonLazy();
}

}  // namespace devtools
