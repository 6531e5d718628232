#pragma once
// Small arithmetic shared by many components.

namespace core {

class MathExtensions {
public:
    // 1 shifted left by the low five bits of `power`: 2^power for 0..30,
    // the most negative 32-bit integer for 31, and 32 wraps to 1.
    static int TwoPowThis(int power);
    // Maps `value` from [from1, to1] onto [from2, to2], unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
};

class MathfHelper {
public:
    // Wraps `value` into [minValue, maxValue) by whole ranges. An empty or
    // inverted range (maxValue not above minValue) gives minValue.
    static int Loop(int value, int minValue, int maxValue);
};

}  // namespace core
