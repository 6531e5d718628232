/*
 * Declares the floor signal ahead of the two singletons that deal with floor changes, and creates
 * both with the container instead of on first request, so neither waits for somebody to ask for
 * it.
 */
#include "level/tasks/sublevels/SubLevelManagerInstaller.h"

#include "app/cameras/CameraManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/sublevels/SubLevelChangedHandler.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/di/DiContainer.h"

namespace level {

void SubLevelManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<SubLevelChangedSignal>();
    c.BindInterfacesAndSelfTo<SubLevelManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<SubLevelChangedHandler>().AsSingle().NonLazy();
}

}  // namespace level
