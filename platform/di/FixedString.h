#pragma once
// A string literal usable as a template argument: Id<"LogLimitQA", int>.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace platform::di {

template <std::size_t N>
struct FixedString {
    char value[N]{};

    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }  // NOLINT: implicit on purpose
    constexpr std::string_view view() const { return std::string_view(value, N - 1); }
};

}  // namespace platform::di
