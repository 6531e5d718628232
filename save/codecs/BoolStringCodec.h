#pragma once
// Flags are stored as "1" and "0"; exactly "1" reads as true.

#include "save/NumberCulture.h"

#include <optional>
#include <string>
#include <string_view>

namespace save {

struct BoolStringCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture&) {
        return value ? "1" : "0";
    }
    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture&) {
        return text == "1";
    }
};

}  // namespace save
