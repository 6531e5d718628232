#pragma once
// Makes a worker from an object template through the level container (so the
// worker's own sub-container is built and injected) and gives it its index.

#include "platform/di/DiContainer.h"
#include "platform/di/Inject.h"

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class SceneObject;
}

namespace level {

class WorkerFacade;

class WorkerFromPrefabFactory {
public:
    using Inject = platform::di::Inject<platform::di::DiContainer&>;
    explicit WorkerFromPrefabFactory(platform::di::DiContainer& container) : _container(container) {}
    // nullptr (and an error line) when the template has no WorkerFacade.
    WorkerFacade* Create(const platform::engine::SceneObject& prefab, int workerIndex);

private:
    platform::di::DiContainer& _container;
};

}  // namespace level
