#pragma once
// Binds the cached download (CacheableDownloadHandler) once, project-wide,
// created at once. It listens for GameVersionChangedSignal, declared here
// when no earlier installer declared it.

#include "app/version/UpdateManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class CacheableDownloadHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        if (!Container().Bus().IsDeclared<app::GameVersionChangedSignal>()) {
            Container().DeclareSignal<app::GameVersionChangedSignal>();
        }
        Container().BindInterfacesAndSelfTo<CacheableDownloadHandler>().AsSingle().NonLazy();
    }
};

}  // namespace online
