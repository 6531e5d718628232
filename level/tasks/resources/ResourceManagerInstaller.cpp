/*
 * Binds ResourceManager under its own type as well as its interfaces, so the container can run its
 * Initialize and Dispose while other classes inject it directly.
 */
#include "level/tasks/resources/ResourceManagerInstaller.h"

#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "meta/rewards/ResourceManagerAchivementHandler.h"
#include "platform/di/DiContainer.h"

namespace level {

void ResourceManagerInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<ResourceManager>().AsSingle().NonLazy();
    Container().BindInterfacesAndSelfTo<meta::ResourceManagerAchivementHandler>().AsSingle().NonLazy();
}

}  // namespace level
