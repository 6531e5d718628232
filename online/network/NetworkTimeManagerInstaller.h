#pragma once
// Declares NetworkTimeReloadedSignal and binds the server clock
// (NetworkTimeManager) once, project-wide, under its interfaces and its own
// type, created at once.

#include "online/network/NetworkTimeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class NetworkTimeManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<NetworkTimeReloadedSignal>();
        Container().BindInterfacesAndSelfTo<NetworkTimeManager>().AsSingle().NonLazy();
    }
};

}  // namespace online
