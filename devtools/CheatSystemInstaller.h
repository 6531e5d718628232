#pragma once
// Project-context installer of the cheat registry: declares
// CheatUpdatedSignal and binds CheatSystem, made when the container is built,
// to itself and its interfaces.

#include "devtools/CheatSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace devtools {

class CheatSystemInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<CheatUpdatedSignal>();
        Container().BindInterfacesAndSelfTo<CheatSystem>().AsSingle().NonLazy();
    }
};

}  // namespace devtools
