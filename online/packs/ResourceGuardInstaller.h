#pragma once
// Makes the resource guard on a new object of its own ("ResourceGuard") and
// binds it once, project-wide, under its own type, created at once; the
// common bundle provider holds the shared atlases on it.

#include "online/packs/ResourceGuard.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class ResourceGuardInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<ResourceGuard>().FromNewComponentOnNewGameObject().WithGameObjectName("ResourceGuard").AsSingle().NonLazy();
    }
};

}  // namespace online
