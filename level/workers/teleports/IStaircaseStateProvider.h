#pragma once
// What a staircase asks of its current state.

#include "platform/engine/transform/Vector3.h"

namespace level {

struct StaircaseAnimationTriggerSettings;

class IStaircaseStateProvider {
public:
    virtual ~IStaircaseStateProvider() = default;
    virtual platform::engine::Vector3 GetExitPoint() = 0;
    // nullptr without animations (the PathPoint trigger).
    virtual const StaircaseAnimationTriggerSettings* GetAnimationTriggerSettings() = 0;
};

}  // namespace level
