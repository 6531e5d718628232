#pragma once
// Registers the worker's scene components ("WorkerInstaller", "WorkerFacade",
// "WorkerView", "WorkerAnimatorEventListener", the skeletal animation and the
// worker kinds' installers) for scene and template documents.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterWorkerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
