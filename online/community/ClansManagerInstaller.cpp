#include "online/community/ClansManagerInstaller.h"

#include "online/community/ClansManager.h"
#include "platform/di/DiContainer.h"

namespace online {

void ClansManagerInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<ClansManager>().AsSingle().NonLazy();
}

}  // namespace online
