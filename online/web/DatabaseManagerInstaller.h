#pragma once
// Declares DatabaseQuerySignal and binds the web service connection
// (DatabaseManager) once, project-wide, created at once.

#include "online/web/DatabaseManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class DatabaseManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<DatabaseQuerySignal>();
        Container().BindInterfacesAndSelfTo<DatabaseManager>().AsSingle().NonLazy();
    }
};

}  // namespace online
