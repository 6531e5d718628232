/*
 * Makes the level-settings manager part of a container: declares the signal for failed loads, then
 * binds the manager as a single that is created even though no other object asks for it.
 */
#include "level/tasks/levelsettings/LevelSettingsManagerInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "save/ISaveManager.h"
#include "platform/di/DiContainer.h"

namespace level {

void LevelSettingsManagerInstaller::InstallBindings() {
    Container().DeclareSignal<LevelSettingsLoadFailedSignal>();
    Container().BindInterfacesAndSelfTo<LevelSettingsManager>().AsSingle().NonLazy();
}

}  // namespace level
