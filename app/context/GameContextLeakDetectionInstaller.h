#pragma once
// Binds the game context's leak marker as a single made at once.

#include "app/context/GameContextLeakDetection.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class GameContextLeakDetectionInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().Bind<GameContextLeakDetection>().AsSingle().NonLazy(); }
};

}  // namespace app
