#pragma once
// Floating numbers are stored in their shortest text that reads back to the
// same value, with the culture's decimal separator; reading is tolerant of the
// other usual separators (number_text::ReadDouble). A double reads back as the
// double that was written.

#include "save/NumberCulture.h"
#include "save/codecs/NumberText.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace save {

struct FloatingNumberCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture& culture) {
        if constexpr (std::is_same_v<T, float>) {
            return number_text::FormatFloat(value, culture);
        } else {
            static_assert(std::is_same_v<T, double>);
            return number_text::FormatDouble(value, culture);
        }
    }
    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture& culture) {
        if constexpr (std::is_same_v<T, float>) {
            return number_text::ReadFloat(text, culture);
        } else {
            static_assert(std::is_same_v<T, double>);
            return number_text::ReadDouble(text, culture);
        }
    }
};

}  // namespace save
