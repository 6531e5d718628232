#include "platform/random/UnitPoints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::random {

namespace {
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
}

engine::Vector3 InsideUnitSphere(IRandomSource& source) {
    // A uniform direction (z uniform in [-1, 1], angle uniform) at a radius
    // whose cube is uniform: uniform by volume.
    const float z = std::clamp(source.Range(-1.0f, 1.0f), -1.0f, 1.0f);
    const float angle = source.Range(0.0f, kTurn);
    const float radius = std::cbrt(std::clamp(source.Value(), 0.0f, 1.0f));
    const float across = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * across * std::cos(angle), radius * across * std::sin(angle), radius * z};
}

engine::Vector2 InsideUnitCircle(IRandomSource& source) {
    const float angle = source.Range(0.0f, kTurn);
    const float radius = std::sqrt(std::clamp(source.Value(), 0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace platform::random
