#include "core/math/MathExtensions.h"

#include <cstdint>

namespace core {

int MathExtensions::TwoPowThis(int power) {
    return static_cast<int>(static_cast<std::uint32_t>(1) << (static_cast<std::uint32_t>(power) & 31u));
}

float MathExtensions::Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

int MathfHelper::Loop(int value, int minValue, int maxValue) {
    // The step-wise subtraction of the original, done in one division so a far
    // value costs no loop and an empty range cannot loop for ever.
    if (maxValue <= minValue) return minValue;
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    std::int64_t offset = (static_cast<std::int64_t>(value) - minValue) % range;
    if (offset < 0) offset += range;
    return static_cast<int>(minValue + offset);
}

}  // namespace core
