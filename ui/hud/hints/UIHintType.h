#pragma once
// The kinds of hint bubble, as flags: content kinds and the direction the
// bubble takes from its anchor (Up only in art lookups).

#include <cstdint>
#include <string>

namespace ui {

enum class UIHintType : std::int32_t {
    None = 0,
    Give = 1,
    Require = 2,
    ErrorNoFreeWorkers = 4,
    ErrorNoFreeWorkersDouble = 8,
    ErrorNoFreeDinosaurs = 16,
    ErrorNoWorkers = 32,
    ErrorNoPath = 64,
    ErrorNoPathHome = 128,
    ErrorNoResources = 256,
    ErrorNeedFood = 512,
    NeedWater = 1024,
    Down = 2048,
    Up = 4096,
    Left = 8192,
    Right = 16384,
};

constexpr UIHintType operator|(UIHintType a, UIHintType b) {
    return static_cast<UIHintType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(UIHintType value, UIHintType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

// The names of the flags set, in the order of their values, joined without
// separator ("GiveDown"); "None" for none. A bit that is no member is written
// as its number.
inline std::string HintTypeFlagNames(UIHintType value) {
    static constexpr const char* kNames[] = {"Give", "Require", "ErrorNoFreeWorkers", "ErrorNoFreeWorkersDouble",
                                             "ErrorNoFreeDinosaurs", "ErrorNoWorkers", "ErrorNoPath",
                                             "ErrorNoPathHome", "ErrorNoResources", "ErrorNeedFood", "NeedWater",
                                             "Down", "Up", "Left", "Right"};
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits == 0) return "None";
    std::string names;
    for (std::uint32_t bit = 0; bit < 32; ++bit) {
        if ((bits & (1u << bit)) == 0) continue;
        names += bit < std::size(kNames) ? std::string(kNames[bit]) : std::to_string(1u << bit);
    }
    return names;
}

}  // namespace ui
