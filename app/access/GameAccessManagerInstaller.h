/*
 * Binds the access manager as a single instance in the container that also carries its signal.
 */
#pragma once
// Declares GameAccessTypeChangedSignal and makes GameAccessManager at once.

#include "app/access/GameAccessManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class GameAccessManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        // Declared ahead of the manager, whose ChangeGameAccess fires this signal.
        Container().DeclareSignal<GameAccessTypeChangedSignal>();
        Container().BindInterfacesAndSelfTo<GameAccessManager>().AsSingle().NonLazy();
    }
};

}  // namespace app
