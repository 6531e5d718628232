#pragma once
// What every worker-spawning state does around the worker factory: make the
// worker from the template (a missing template or one without a worker is
// logged with the state's scene path and makes nothing), stand it at the
// spawn position, and announce the changed graph.

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class IPathController;
class WayPoint;
class WorkerFacade;
class WorkerManager;

class SpawnedWorker {
public:
    static WorkerFacade* Create(WorkerManager* workerManager, const platform::engine::SceneObject* prefab,
                                int workerIndex, const platform::engine::SceneObject& state);

    // At the spawn point (all three coordinates); else at the first neighbour
    // of the interactable's first waypoint; else where the factory put it.
    static void Place(WorkerFacade& worker, const WayPoint* spawnPoint, IPathController& interactable);

    static void FirePathChanged(platform::signals::SignalBus* bus);
};

}  // namespace level
