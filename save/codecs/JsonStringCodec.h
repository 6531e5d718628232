#pragma once
// Every other value is stored in its field JSON form (FieldJson.h); reading
// fills a new value of the requested type from it.

#include "save/NumberCulture.h"
#include "save/codecs/FieldJson.h"

#include <optional>
#include <string>
#include <string_view>

namespace save {

struct JsonStringCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture&) {
        return field_json::ToText(value);
    }
    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture&) {
        T value{};
        field_json::FromText(text, value);
        return value;
    }
};

}  // namespace save
