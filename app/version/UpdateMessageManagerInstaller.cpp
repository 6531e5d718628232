/*
 * Restricts the settings record to UpdateMessageManager and has the manager created without
 * waiting for a class to request it.
 */
#include "app/version/UpdateMessageManagerInstaller.h"

#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace app {

void UpdateMessageManagerInstaller::InstallBindings() {
    Container().BindInstance(Settings()).WhenInjectedInto<UpdateMessageManager>();
    Container().BindInterfacesAndSelfTo<UpdateMessageManager>().AsSingle().NonLazy();
}

}  // namespace app
