/*
 * Wraps a vector in a one-member record, passes it through the field JSON functions and unwraps it
 * on reading; a failed read leaves as DecodeException, so Decode itself never returns an empty
 * optional.
 */
#pragma once
// Arrays without a registered codec are stored inside a ValueWrapper record:
// {"Value":[...elements in their field JSON form...]}.

#include "save/NumberCulture.h"
#include "save/codecs/FieldJson.h"

#include <optional>
#include <string>
#include <string_view>

namespace save {

template <class T>
struct ValueWrapper {
    T Value{};
};

template <class T>
void to_json(nlohmann::ordered_json& out, const ValueWrapper<T>& wrapper) {
    field_json::WriteValue(field_json::WriteMember(out, "Value"), wrapper.Value);
}

template <class T>
void from_json(const nlohmann::ordered_json& in, ValueWrapper<T>& wrapper) {
    // Both {} and {"Value":null} decode to an empty vector: a missing member leaves the default in
    // place, and ReadArray empties the container on null.
    if (const auto* value = field_json::FindMember(in, "Value")) field_json::ReadValue(*value, wrapper.Value);
}

struct ArrayCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture&) {
        ValueWrapper<T> wrapper{value};
        return field_json::ToText(wrapper);
    }
    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture&) {
        ValueWrapper<T> wrapper;
        field_json::FromText(text, wrapper);
        return std::move(wrapper.Value);
    }
};

}  // namespace save
