#pragma once
// Reads a fixed-width run of decimal digits, as date and time texts hold them.

#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

// The value of text[at, at + count) when all of it is digits; none otherwise.
inline std::optional<int> FixedDigits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace core
