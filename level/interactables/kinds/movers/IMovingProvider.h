#pragma once
// An object that a spawning state throws to a point.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IMovingProvider {
public:
    virtual ~IMovingProvider() = default;
    virtual void SetTargetPoint(const platform::engine::Vector3& point) = 0;
    // True for the flying object a level tutorial points at.
    virtual bool IsTutorial() const { return false; }
};

}  // namespace level
