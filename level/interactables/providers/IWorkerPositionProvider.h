#pragma once
// Where workers stand at an object; an index or worker it does not know gives its own position.

#include "platform/engine/transform/Vector3.h"
#include <vector>

namespace level {

class IWorker;

class IWorkerPositionProvider {
public:
    virtual ~IWorkerPositionProvider() = default;
    virtual std::vector<platform::engine::Vector3> GetWorkerPositions() = 0;
    virtual platform::engine::Vector3 GetWorkerPosition(int index) = 0;
    virtual platform::engine::Vector3 GetWorkerPosition(IWorker& worker) = 0;
};

}  // namespace level
