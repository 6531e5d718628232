#include "level/tasks/goals/GoalManagerInstaller.h"

#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalTask.h"
#include "platform/di/DiContainer.h"

namespace level {

void GoalManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<GoalEventSignalPtr>();
    c.DeclareSignal<WorkerMovingToHomeSignal>();
    c.DeclareSignal<WorkerMovedToHomeSignal>();
    c.BindFactory<GoalTaskFactory>().To<GoalTask>();
    c.BindFactory<GoalEventFactory>().To<GoalEvent>();
    c.BindFactory<GoalCountFactory>().To<GoalCount>();
    c.BindInterfacesAndSelfTo<GoalManager>().AsSingle().NonLazy();
}

}  // namespace level
