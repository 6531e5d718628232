#pragma once
// The designer record of one fireworks strike; the booster installer asset
// holds two, the bonus's and the pre-level booster's.

#include <cstdint>
#include <string>

namespace meta {

struct FireworksStrikeSettings {
    // How many targets are picked.
    std::int32_t RocketTargets = 0;
    // The amount in a tap resource dropped by an obstacle that consumes resources.
    std::int32_t ResourcesAfterBlockCleaning = 0;
    // Seconds a tap resource waits for the player before it collects itself.
    float ResourceGrabTimeout = 0;
    // The range of the random pause between two rocket launches, seconds.
    float RocketTimeoutFrom = 0;
    float RocketTimeoutTo = 0;
    float CameraShakeTime = 0;
    // Seconds between two aims, and after the last aim before the launch.
    float AimTimeout = 0;
    // A clip name; empty plays nothing.
    std::string AimSound;
};

}  // namespace meta
