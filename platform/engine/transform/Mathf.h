#pragma once
// Scalar helpers shared by the math types. Angles are in degrees unless a
// name says otherwise.

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // True when a and b differ by less than a small, magnitude-relative amount.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Maps an angle into [0, 360).
    static float NormalizeAngle(float degrees) {
        float result = std::fmod(degrees, 360.0f);
        if (result < 0.0f) result += 360.0f;
        if (result >= 360.0f) result -= 360.0f;
        return result;
    }
};

}  // namespace platform::engine
