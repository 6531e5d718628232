#pragma once
// Where workers walk to after their work at an object, index i for the
// worker with index i.

#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace level {

class IWorkerFinishPositionProvider {
public:
    virtual ~IWorkerFinishPositionProvider() = default;
    virtual std::vector<platform::engine::Vector3> GetWorkerAfterInteractPositions() = 0;
    virtual platform::engine::Vector3 GetWorkerAfterInteractPosition(int index) = 0;
};

}  // namespace level
