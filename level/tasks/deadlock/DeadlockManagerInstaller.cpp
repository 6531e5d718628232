/*
 * Installs the search for a deadlock and its relief as a pair, joined through the signal declared
 * here.
 */
#include "level/tasks/deadlock/DeadlockManagerInstaller.h"

#include "level/tasks/deadlock/DeadlockHandler.h"
#include "level/tasks/deadlock/DeadlockManager.h"
#include "level/tasks/deadlock/DeadlockSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/di/DiContainer.h"

namespace level {

void DeadlockManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<DeadlockSignal>();
    // Both classes work from signals or ticks and not from direct calls, so they are made up front
    // without waiting for another class to ask.
    c.BindInterfacesAndSelfTo<DeadlockManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<DeadlockHandler>().AsSingle().NonLazy();
}

}  // namespace level
