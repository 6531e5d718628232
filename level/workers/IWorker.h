#pragma once
// A worker on the map. A map object counts as a worker when one of its
// components implements this interface.

#include "platform/engine/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class IWorker {
public:
    virtual ~IWorker() = default;
    virtual platform::engine::SceneObject& GetGameObject() = 0;
    // Walk to the point.
    virtual void GoToSpawnPoint(const platform::engine::Vector3& point) = 0;
};

// The worker's AI facade, carried by WorkerDragedSignal.
class IAIFacade;

}  // namespace level
