#pragma once

#include "platform/engine/transform/Vector3.h"

namespace level {

enum class EPathStepType : int { Green = 0, White = 1 };

// One mark of a stepped path (the blocked-path effect).
struct PathStep {
    platform::engine::Vector3 Position;
    EPathStepType Type = EPathStepType::Green;
};

}  // namespace level
