#pragma once
// What the fireworks bonus asks of a target and tells it.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IFireworksStrikeProvider {
public:
    virtual ~IFireworksStrikeProvider() = default;
    virtual bool CanBeFireworkRocketTarget() = 0;
    virtual platform::engine::Vector3 GetTapResourceSpawnPosition() = 0;
    virtual void OnFireworkRocketHit() = 0;
    virtual bool TryChangeStateAfterFireworkRocketHit() = 0;
};

}  // namespace level
