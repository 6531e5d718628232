/*
 * Copies text unchanged in both directions; Decode accepts any text.
 */
#pragma once
// Texts are stored as themselves.

#include "save/NumberCulture.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace save {

struct StringCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture&) {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // An absent text is stored as an empty one, which Decode reads back as a present,
            // empty text.
            return value.value_or(std::string());
        } else {
            return value;
        }
    }
    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture&) {
        return T(std::string(text));
    }
};

}  // namespace save
