#pragma once
// Where a live-event item spawns from the object.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IEventItemProvider {
public:
    virtual ~IEventItemProvider() = default;
    virtual platform::engine::Vector3 GetEventItemSpawnPosition() = 0;
};

}  // namespace level
