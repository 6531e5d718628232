#pragma once
// Anchor of the goal attention marker.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IGoalAttentionSettingsProvider {
public:
    virtual ~IGoalAttentionSettingsProvider() = default;
    virtual platform::engine::Vector3 GetGoalAttentionPosition() = 0;
};

}  // namespace level
