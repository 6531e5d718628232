#pragma once
// Declares DifficultyInitializedForLevelSignal and binds DifficultyManager (a
// single created at once) with its settings, given to it alone.

#include "level/tasks/difficulty/DifficultyManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace level {

class DifficultyManagerInstaller : public platform::di::Installer {
public:
    DifficultyManager::Settings Settings{};

    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<DifficultyInitializedForLevelSignal>();
        c.Bind<DifficultyManager::Settings>().FromInstance(Settings).WhenInjectedInto<DifficultyManager>();
        c.Bind<DifficultyManager>().AsSingle().NonLazy();
    }
};

}  // namespace level
