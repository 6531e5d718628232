#pragma once
// A queue of customers that shows its path.

#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace level {

class IQueueProvider {
public:
    virtual ~IQueueProvider() = default;
    // The positions of the queue's path points, in order.
    virtual std::vector<platform::engine::Vector3> GetQueuePath() = 0;
};

}  // namespace level
