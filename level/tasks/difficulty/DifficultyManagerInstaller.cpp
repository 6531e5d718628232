/*
 * Fills the container so that DifficultyManager can be built: its signal and settings are bound
 * ahead of the manager itself.
 */
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"

#include "devtools/ICheatSystem.h"
#include "platform/di/DiContainer.h"

namespace level {

void DifficultyManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<DifficultyInitializedForLevelSignal>();
    c.Bind<DifficultyManager::Settings>().FromInstance(Settings().Settings).WhenInjectedInto<DifficultyManager>();
    // Without this flag no cheat registry is bound under this id for DifficultyManager.
    if (Settings().IsDevModeAllowed) {
        c.Bind<devtools::ICheatSystem>()
            .WithId("DifficultyCheats")
            .FromResolve()
            .WhenInjectedInto<DifficultyManager>();
    }
    c.BindInterfacesAndSelfTo<DifficultyManager>().AsSingle().NonLazy();
}

}  // namespace level
