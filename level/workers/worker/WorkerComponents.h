#pragma once
// Registers the worker's scene components ("WorkerInstaller", "WorkerFacade",
// "WorkerView", "WorkerAnimatorEventListener" and the skeletal animation) for
// scene and template documents.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterWorkerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
