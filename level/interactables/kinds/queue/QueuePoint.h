#pragma once
// One point of a queue's resampled path.

#include "platform/engine/transform/Vector3.h"

namespace level {

enum class EQueuePointType : int { Simple = 0, Target = 1, End = 2 };

struct QueuePoint {
    EQueuePointType Type = EQueuePointType::Simple;
    platform::engine::Vector3 Position;
    // Its place in the path, from 0.
    int Index = 0;
};

}  // namespace level
