/*
 * Hint kinds are single bits that can be joined and tested.
 */
#pragma once
// The kinds of hint bubble, as flags.

#include <cstdint>

namespace ui {

enum class UIHintType : std::int32_t {
    None = 0,
    Give = 1,
    Require = 2,
    NeedWater = 4,
    ErrorNoResources = 256,
    Down = 2048,
    Left = 8192,
    Right = 16384,
};

constexpr UIHintType operator|(UIHintType a, UIHintType b) {
    return static_cast<UIHintType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// One shared bit is enough: HasFlag(Give, Give | Require) computes 1 & 3 = 1 and is true. Testing
// for None is false for any value.
constexpr bool HasFlag(UIHintType value, UIHintType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace ui
