#pragma once
// Makes StubManager at once; the set-up decides which contexts install it.

#include "app/access/StubManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class StubManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<StubManager>().AsSingle().NonLazy(); }
};

}  // namespace app
