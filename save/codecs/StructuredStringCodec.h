/*
 * Wraps a value together with its type name, and unwraps it only when the stored name equals the
 * one StructuredType gives for the requested type. Both directions pass field_json a callback and
 * an untyped pointer, which the callback casts back to the real type.
 */
#pragma once
// Values of the registered structured types are stored with their type name:
// {"$type":"SaleV2[]","$value":...field JSON...}. A text that names another
// type is a type mismatch.

#include "save/NumberCulture.h"
#include "save/codecs/FieldJson.h"
#include "save/codecs/StructuredType.h"

#include <optional>
#include <string>
#include <string_view>

namespace save {

struct StructuredStringCodec {
    template <class T>
    static std::string Encode(const T& value, const NumberCulture&) {
        static_assert(IsStructuredTypeName(StructuredType<T>::Name), "not a registered structured type name");
        return field_json::EncodeText(&value, [](field_json::Json& out, const void* item) {
            field_json::WriteValue(field_json::WriteTyped(out, StructuredType<T>::Name), *static_cast<const T*>(item));
        });
    }

    template <class T>
    static std::optional<T> Decode(std::string_view text, const NumberCulture&) {
        static_assert(IsStructuredTypeName(StructuredType<T>::Name), "not a registered structured type name");
        // The callback captures nothing, so the value and the mismatch flag travel together
        // through its single pointer.
        struct Target {
            T Value{};
            bool Mismatch = false;
        } target;
        field_json::DecodeText(text, &target, [](const field_json::Json& in, void* item) {
            auto& into = *static_cast<Target*>(item);
            // The name is compared before the value is read: a stored "SaleV2" requested as
            // "SaleV2[]" sets the flag and leaves Value untouched.
            if (field_json::ReadTypeName(in) != StructuredType<T>::Name) {
                into.Mismatch = true;
                return;
            }
            field_json::ReadValue(field_json::TypedValue(in), into.Value);
        });
        if (target.Mismatch) return std::nullopt;
        return std::move(target.Value);
    }
};

}  // namespace save
