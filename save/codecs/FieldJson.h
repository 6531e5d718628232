#pragma once
// The field-by-field JSON form of values, as the codecs write it: numbers and
// booleans as JSON numbers and booleans, texts as strings, enumerations as
// their numbers, arrays and lists as JSON arrays, an empty optional as null,
// records as objects (null reads as a record with its defaults) through their own to_json/from_json (for
// nlohmann::ordered_json, so members keep declaration order; PLATFORM_JSON_RECORD
// gives both), and registered interface elements as {"$type": name,
// "$value": fields}.
//
// Only the JSON declarations are needed here: the JSON work itself runs in
// FieldJson.cpp, reached through the few type-erased entry points below, so
// game headers stay free of the full JSON library.

#include "save/codecs/List.h"
#include "save/codecs/PolymorphicTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace save::field_json {

using Json = nlohmann::ordered_json;

void Write(Json& out, bool value);
void Write(Json& out, std::int32_t value);
void Write(Json& out, std::int64_t value);
void Write(Json& out, std::uint8_t value);
void Write(Json& out, float value);
void Write(Json& out, double value);
void Write(Json& out, const std::string& value);
void WriteNull(Json& out);
void WriteEnum(Json& out, std::int64_t value);

void Read(const Json& in, bool& value);
void Read(const Json& in, std::int32_t& value);
void Read(const Json& in, std::int64_t& value);
void Read(const Json& in, std::uint8_t& value);
void Read(const Json& in, float& value);
void Read(const Json& in, double& value);
void Read(const Json& in, std::string& value);
bool IsNull(const Json& in);
std::int64_t ReadEnum(const Json& in);

using ElementWriter = void (*)(Json& out, const void* container, std::size_t index);
using ElementReader = void (*)(const Json& in, void* container, std::size_t index);
using Resizer = void (*)(void* container, std::size_t size);
void WriteArray(Json& out, const void* container, std::size_t count, ElementWriter write);
// A JSON array, or null for an empty one.
void ReadArray(const Json& in, void* container, Resizer resize, ElementReader read);

// The member `name` of an object: WriteMember makes `out` an object when it is
// not one yet; FindMember gives nothing for a missing member and throws
// DecodeException when `in` is not an object.
Json& WriteMember(Json& out, std::string_view name);
const Json* FindMember(const Json& in, std::string_view name);

// {"$type": typeName, "$value": ...}: gives the "$value" slot to fill.
Json& WriteTyped(Json& out, std::string_view typeName);
// The "$type" of such an object; DecodeException when it has none.
std::string ReadTypeName(const Json& in);
const Json& TypedValue(const Json& in);

// A value whose type the interface's registry lacks: EncodeException when
// writing, DecodeException when reading.
[[noreturn]] void ThrowUnregistered(std::string_view baseName, std::string_view what, bool writing);

using ValueWriter = void (*)(Json& out, const void* value);
using ValueReader = void (*)(const Json& in, void* value);
// The compact JSON text of a value, and the value read back from such a text.
// Malformed text, or a reader's failure, throws DecodeException.
std::string EncodeText(const void* value, ValueWriter write);
void DecodeText(std::string_view text, void* value, ValueReader read);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class U>
struct IsVector<List<U>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
constexpr bool IsLeaf = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                        std::is_same_v<T, std::uint8_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                        std::is_same_v<T, std::string>;

template <class Base>
const PolymorphicType<Base>* FindByType(const Base& value) {
    for (const auto& type : PolymorphicTypes<Base>::Types()) {
        if (*type.Type == typeid(value)) return &type;
    }
    return nullptr;
}

template <class Base>
const PolymorphicType<Base>* FindByName(std::string_view name) {
    for (const auto& type : PolymorphicTypes<Base>::Types()) {
        if (type.Name == name) return &type;
    }
    return nullptr;
}
}  // namespace detail

template <class T>
void WriteValue(Json& out, const T& value) {
    if constexpr (detail::IsLeaf<T>) {
        Write(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnum(out, static_cast<std::int64_t>(value));
    } else if constexpr (detail::IsVector<T>::value) {
        WriteArray(out, &value, value.size(), [](Json& element, const void* container, std::size_t index) {
            const auto& items = *static_cast<const T*>(container);
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                Write(element, static_cast<bool>(items[index]));
            } else {
                WriteValue(element, items[index]);
            }
        });
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            WriteNull(out);
        }
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Base = typename T::element_type;
        static_assert(RegisteredPolymorphic<Base>, "pointers are stored only for registered interfaces");
        if (!value) {
            WriteNull(out);
            return;
        }
        const auto* type = detail::FindByType<Base>(*value);
        if (!type) ThrowUnregistered(PolymorphicTypes<Base>::BaseName, typeid(*value).name(), true);
        type->Write(WriteTyped(out, type->Name), *value);
    } else {
        to_json(out, value);
    }
}

template <class T>
void ReadValue(const Json& in, T& value) {
    if constexpr (detail::IsLeaf<T>) {
        Read(in, value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(in));
    } else if constexpr (detail::IsVector<T>::value) {
        ReadArray(
            in, &value, [](void* container, std::size_t size) { static_cast<T*>(container)->assign(size, {}); },
            [](const Json& element, void* container, std::size_t index) {
                auto& items = *static_cast<T*>(container);
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    bool flag = false;
                    Read(element, flag);
                    items[index] = flag;
                } else {
                    ReadValue(element, items[index]);
                }
            });
    } else if constexpr (detail::IsOptional<T>::value) {
        if (IsNull(in)) {
            value.reset();
        } else {
            typename T::value_type inner{};
            ReadValue(in, inner);
            value = std::move(inner);
        }
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Base = typename T::element_type;
        static_assert(RegisteredPolymorphic<Base>, "pointers are stored only for registered interfaces");
        if (IsNull(in)) {
            value.reset();
            return;
        }
        std::string name = ReadTypeName(in);
        const auto* type = detail::FindByName<Base>(name);
        if (!type) ThrowUnregistered(PolymorphicTypes<Base>::BaseName, name, false);
        value = type->Create();
        type->Read(TypedValue(in), *value);
    } else {
        // A null record (an element the earlier release left empty) keeps its defaults.
        if (IsNull(in)) return;
        from_json(in, value);
    }
}

template <class T>
std::string ToText(const T& value) {
    return EncodeText(&value, [](Json& out, const void* item) { WriteValue(out, *static_cast<const T*>(item)); });
}

template <class T>
void FromText(std::string_view text, T& value) {
    DecodeText(text, &value, [](const Json& in, void* item) { ReadValue(in, *static_cast<T*>(item)); });
}

}  // namespace save::field_json
