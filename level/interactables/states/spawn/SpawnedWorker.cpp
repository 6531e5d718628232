/*
 * Static helpers without state of their own, shared by the spawning states. Create reports failure
 * by nullptr, so a caller must check the result before Place, which takes a reference, and
 * FirePathChanged comes last, once the worker stands in its place.
 */
#include "level/interactables/states/spawn/SpawnedWorker.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/IPathController.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level {

// The worker manager does the making; this adds the checks and the log. Each failure writes one
// error and returns nullptr, so callers need not log again.
WorkerFacade* SpawnedWorker::Create(WorkerManager* workerManager, const platform::engine::SceneObject* prefab, int workerIndex,
                     const platform::engine::SceneObject& state) {
    // Built before the checks because all three messages end with it.
    const std::string where = core::GameObjectExtensions::GetScenePath(state);
    if (prefab == nullptr) {
        core::LogSystem::Error("[SpawnWorker] no WorkerPrefab: " + where);
        return nullptr;
    }
    if (workerManager == nullptr) {
        core::LogSystem::Error("[SpawnWorker] no worker manager in the level: " + where);
        return nullptr;
    }
    WorkerFacade* worker = workerManager->CreateWorker(*prefab, workerIndex);
    if (worker == nullptr) core::LogSystem::Error("[SpawnWorker] WorkerPrefab made no worker: " + where);
    return worker;
}

void SpawnedWorker::Place(WorkerFacade& worker, const WayPoint* spawnPoint, IPathController& interactable) {
    auto& moved = worker.transform();
    // A spawn point wins outright, and the interactable's waypoints are then not read.
    if (spawnPoint != nullptr) {
        moved.SetPosition(spawnPoint->transform().position());
        return;
    }
    const std::vector<WayPoint*> points = interactable.GetWayPoints();
    if (points.empty() || points.front() == nullptr) return;
    for (const auto& neighbour : points.front()->ConnectedWayPoints) {
        // Only the first neighbour counts; a vanished one places nothing.
        if (const WayPoint* first = neighbour.Get()) moved.SetPosition(first->transform().position());
        return;
    }
}

// A null bus means no announcement and no error.
void SpawnedWorker::FirePathChanged(platform::signals::SignalBus* bus) {
    if (bus != nullptr) bus->TryFire(PathChangedSignal{});
}

}  // namespace level
