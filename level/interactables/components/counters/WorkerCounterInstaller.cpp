/*
 * Supplies WorkerCounter with its figures and lets the container dispose of it through
 * IDisposable.
 */
#include "level/interactables/components/counters/WorkerCounterInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/counters/WorkerCounter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"

namespace level {

void WorkerCounterInstaller::InstallBindings() {
    auto& c = Container();
    // Inactive figures must be found too, because the counter hides figures by deactivating their
    // objects.
    c.Bind<platform::anim::SkeletonAnimation>().FromComponentsInChildren(true).WhenInjectedInto<WorkerCounter>();
    c.Bind<WorkerCounter, platform::di::IDisposable>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level
