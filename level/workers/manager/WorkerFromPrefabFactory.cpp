/*
 * Instantiates a worker template through the container, after checking that it can yield a
 * WorkerFacade, and numbers the result.
 */
#include "level/workers/manager/WorkerFromPrefabFactory.h"

#include "core/logging/LogSystem.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

WorkerFacade* WorkerFromPrefabFactory::Create(const platform::engine::SceneObject& prefab, int workerIndex) {
    // Checked on the template itself, before instantiation, so a wrong one leaves no half-usable
    // object behind.
    if (prefab.GetComponent<WorkerFacade>() == nullptr) {
        core::LogSystem::Error("Prefab " + prefab.name() + " don't have WorkerFacade");
        return nullptr;
    }
    WorkerFacade* worker = _container.InstantiatePrefab(prefab, nullptr).GetComponent<WorkerFacade>();
    if (worker != nullptr) worker->SetWorkerIndex(workerIndex);
    return worker;
}

}  // namespace level
