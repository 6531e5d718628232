#pragma once
// The text forms in which the analytics events send enumeration members: the
// member name, the name lower-cased, and the name in underscore case
// ("LifesForAd" gives lifes_for_ad); a value that no member has gives its
// number. Also the saturating arithmetic of counts that events multiply.

#include "core/text/EnumInfo.h"
#include "core/text/StringExtensions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace analytics::text {

inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

template <core::RegisteredEnum E>
std::string Name(E member) {
    return core::EnumToString(member);
}

template <core::RegisteredEnum E>
std::string Lower(E member) {
    return AsciiLower(core::EnumToString(member));
}

template <core::RegisteredEnum E>
std::string Underscore(E member) {
    return core::StringExtensions::ToUnderscoreCase(core::EnumToString(member));
}

// a x b, or a + b, held at the 32-bit limits.
inline std::int32_t SaturatedProduct(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) * b,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
inline std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace analytics::text
