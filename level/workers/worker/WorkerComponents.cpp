/*
 * Binds the worker's component classes to the names that documents look them up by, then hands the
 * same registry to the animation and worker-kind registration functions.
 */
#include "level/workers/worker/WorkerComponents.h"

#include "level/workers/kinds/WorkerKindComponents.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/view/WorkerAnimationController.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerInstaller.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterWorkerComponents(platform::engine::ComponentRegistry& registry) {
    // The string, not the class name, is the key used in documents; renaming the class needs no
    // change there, changing the string does.
    platform::di::RegisterComponent<WorkerInstaller>(registry, "WorkerInstaller");
    platform::di::RegisterComponent<WorkerFacade>(registry, "WorkerFacade");
    platform::di::RegisterComponent<WorkerView>(registry, "WorkerView");
    platform::di::RegisterComponent<WorkerAnimatorEventListener>(registry, "WorkerAnimatorEventListener");
    platform::anim::RegisterAnimComponents(registry);
    RegisterWorkerKindComponents(registry);
}

}  // namespace level
