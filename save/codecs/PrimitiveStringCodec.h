/*
 * Maps integral types onto the 64-bit functions of number_text, choosing by signedness when
 * writing and checking the bounds of T when reading.
 */
#pragma once
// Integers are stored as their decimal digits. A text that is not such a
// number of the type's range throws DecodeException.

#include "save/NumberCulture.h"
#include "save/codecs/CodecExceptions.h"
#include "save/codecs/NumberText.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace save {

struct PrimitiveStringCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture&) {
        static_assert(std::is_integral_v<T>);
        if constexpr (std::is_signed_v<T>) {
            // Widening to 64 bits makes one-byte types print as digits and not as characters.
            return number_text::FormatInteger(value);
        } else {
            return number_text::FormatUnsigned(value);
        }
    }
    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture&) {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::int64_t));
        // The bounds are inclusive and make the final cast lossless: for std::uint8_t they are 0
        // and 255, so "256" throws instead of wrapping to 0.
        auto value = number_text::ParseInteger(text, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                               static_cast<std::int64_t>(std::numeric_limits<T>::max()));
        if (!value) throw DecodeException("The text \"" + std::string(text) + "\" is not an integer of its type");
        return static_cast<T>(*value);
    }
};

}  // namespace save
