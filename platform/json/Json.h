#pragma once
// The full JSON helpers, for sources: field access with errors that name the
// place and the field, and the field-by-field JSON form of plain records.
//
// Field-by-field form: declare the fields once, next to the record, in the
// record's namespace:
//   struct LevelInfo { bool IsStar = false; int Number = 0; };
//   PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelInfo, IsStar, Number)
// Writing gives a compact object with one member per field, named as the
// field, in declaration order; nested records become objects, vectors and
// arrays JSON arrays, enumerations their numbers. Reading with
// PLATFORM_JSON_RECORD needs every field; the _WITH_DEFAULT form fills the
// fields the text names and leaves the others as they were. Members the
// record does not declare are ignored.

#include "platform/engine/objects/FieldEnum.h"
#include "platform/json/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::json {

using OrderedJson = nlohmann::ordered_json;

std::string Dump(const OrderedJson& value);
std::string DumpPretty(const OrderedJson& value);

// A fault at one field of a record; `Path` joins nested field names with '.',
// empty for the value itself.
class FieldError : public JsonError {
public:
    FieldError(std::string path, std::string reason);
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

namespace detail {

template <typename J>
using EnableIfJson = std::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int>;

// The library's message without its "[json.exception...] " tag.
std::string ReasonOf(const std::exception& error);
std::string TypeMismatch(std::string_view expected, std::string_view found);
[[noreturn]] void ThrowAt(std::string_view where, const FieldError& error);
// A float written through double keeps its shortest text ("0.1", not 0.10000000149011612).
double FloatForText(float value);

template <typename J>
void RequireObject(const J& value) {
    if (!value.is_object()) throw FieldError({}, TypeMismatch("object", value.type_name()));
}

// The library casts any number to an arithmetic field: 2.7 becomes 2 and 1e70
// is undefined behaviour. These read only what the field can hold exactly.
template <typename T, typename J>
T IntegerOf(const J& value) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (number <= static_cast<std::make_unsigned_t<T>>(Limits::max())) return static_cast<T>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (number >= Limits::min() && number <= Limits::max()) return static_cast<T>(number);
        } else {
            if (number >= 0 && static_cast<std::uint64_t>(number) <= Limits::max()) return static_cast<T>(number);
        }
    } else if (value.is_number_float()) {
        const double number = value.template get<double>();
        if (number >= -0x1p63 && number < 0x1p63) {
            // A whole number written with a fraction part ("30.0") is still that number.
            if (std::trunc(number) != number) throw FieldError({}, "expected a whole number, found " + value.dump());
            return IntegerOf<T>(J(static_cast<std::int64_t>(number)));
        }
    } else {
        return value.template get<T>();  // the library's type error for other kinds
    }
    throw FieldError({}, value.dump() + " is out of range for this field");
}

template <typename T, typename J>
T FloatingOf(const J& value) {
    if (!value.is_number()) return value.template get<T>();
    // Narrowing rounds to nearest (so the written text of the largest float reads
    // back); only a number that rounds past the largest float is refused.
    const T number = static_cast<T>(value.template get<double>());
    if (std::isinf(number)) throw FieldError({}, value.dump() + " is out of range for this field");
    return number;
}

// Containers whose items ReadValue builds itself (default-constructible items).
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>>
    : std::bool_constant<std::is_default_constructible_v<T> && !std::is_same_v<T, bool>> {};
template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::is_default_constructible<T> {};
template <typename T>
struct IsTextMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::is_default_constructible<V> {};
template <typename V, typename H, typename E, typename A>
struct IsTextMap<std::unordered_map<std::string, V, H, E, A>> : std::is_default_constructible<V> {};

// `value` read into `out`, numbers checked down through containers; anything
// else as the library reads it (records through their from_json).
template <typename J, typename T>
void ReadValue(const J& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        value.get_to(out);
    } else if constexpr (std::is_integral_v<T>) {
        out = IntegerOf<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = FloatingOf<T>(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are written as their numbers; those whose members are
        // known also read by member name.
        if constexpr (platform::engine::FieldEnumeration<T>) {
            if (value.is_string()) {
                const auto& name = value.template get_ref<const std::string&>();
                for (const auto& member : platform::engine::FieldEnum<T>::Members) {
                    if (member.name == name) {
                        out = static_cast<T>(member.value);
                        return;
                    }
                }
                throw FieldError({}, "\"" + name + "\" names no member");
            }
        }
        out = value.is_number() ? static_cast<T>(IntegerOf<std::underlying_type_t<T>>(value)) : value.template get<T>();
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            ReadValue(value, inner);
            out = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            value.get_to(out);  // the library's type error
            return;
        }
        T items;
        items.reserve(value.size());
        for (const auto& element : value) ReadValue(element, items.emplace_back());
        out = std::move(items);
    } else if constexpr (IsArray<T>::value) {
        if (!value.is_array()) {
            value.get_to(out);
            return;
        }
        if (value.size() < out.size()) {
            throw FieldError({}, "expected " + std::to_string(out.size()) + " items, found " + std::to_string(value.size()));
        }
        for (std::size_t i = 0; i < out.size(); ++i) ReadValue(value[i], out[i]);
    } else if constexpr (IsTextMap<T>::value) {
        if (!value.is_object()) {
            value.get_to(out);
            return;
        }
        T items;
        for (auto it = value.begin(); it != value.end(); ++it) ReadValue(it.value(), items[it.key()]);
        out = std::move(items);
    } else {
        value.get_to(out);
    }
}

template <typename J, typename T>
void WriteField(J& object, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        object[name] = FloatForText(value);
    } else {
        object[name] = value;
    }
}

// Reads `name` into `value`. A missing member is an error when `required`,
// otherwise `value` keeps what it holds. Errors come out as FieldError with
// the path from this member down.
template <typename J, typename T>
void ReadField(const J& object, const char* name, T& value, bool required) {
    auto it = object.find(name);
    if (it == object.end()) {
        if (required) throw FieldError(name, "missing");
        return;
    }
    try {
        ReadValue(*it, value);
    } catch (const FieldError& inner) {
        throw FieldError(inner.Path().empty() ? std::string(name) : std::string(name) + "." + inner.Path(),
                         inner.Reason());
    } catch (const nlohmann::detail::exception& error) {
        throw FieldError(name, ReasonOf(error));
    }
}

}  // namespace detail

// The field `field` of the object `value`. Missing, or of the wrong type:
// JsonError "<where>: field "<field>": <reason>".
template <typename T>
T Require(const Json& value, std::string_view field, std::string_view where) {
    T result{};
    try {
        detail::RequireObject(value);
        detail::ReadField(value, std::string(field).c_str(), result, true);
    } catch (const FieldError& error) {
        detail::ThrowAt(where, error);
    }
    return result;
}

// The field `field`, or `fallback` when it is missing or null. A present value
// of the wrong type is still an error (bad data is never silently replaced).
template <typename T>
T Optional(const Json& value, std::string_view field, T fallback, std::string_view where = {}) {
    try {
        detail::RequireObject(value);
        auto it = value.find(field);
        if (it == value.end() || it->is_null()) return fallback;
        detail::ReadField(value, std::string(field).c_str(), fallback, true);
    } catch (const FieldError& error) {
        detail::ThrowAt(where, error);
    }
    return fallback;
}

// A value read from parsed JSON; errors name `source` and the field path.
template <typename T>
T FromJson(const Json& value, std::string_view source) {
    try {
        if constexpr (std::is_default_constructible_v<T>) {
            T result{};
            detail::ReadValue(value, result);
            return result;
        } else {
            return value.get<T>();
        }
    } catch (const FieldError& error) {
        detail::ThrowAt(source, error);
    } catch (const nlohmann::detail::exception& error) {
        detail::ThrowAt(source, FieldError({}, detail::ReasonOf(error)));
    }
}

// The record's field-by-field JSON text (members in declaration order).
template <typename T>
std::string ToJsonText(const T& record) {
    return Dump(OrderedJson(record));
}

// Parses `text` and reads a T from it; errors name `source`.
template <typename T>
T FromJsonText(std::string_view text, std::string_view source) {
    return FromJson<T>(Parse(text, source), source);
}

}  // namespace platform::json

#define PLATFORM_JSON_DETAIL_WRITE(field) \
    ::platform::json::detail::WriteField(platform_json_object, #field, platform_json_record.field);
#define PLATFORM_JSON_DETAIL_READ(field) \
    ::platform::json::detail::ReadField(platform_json_object, #field, platform_json_record.field, true);
#define PLATFORM_JSON_DETAIL_READ_OR_KEEP(field) \
    ::platform::json::detail::ReadField(platform_json_object, #field, platform_json_record.field, false);

#define PLATFORM_JSON_DETAIL_RECORD(Type, READ, ...)                                                      \
    template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>         \
    inline void to_json(BasicJsonType& platform_json_object, const Type& platform_json_record) {         \
        platform_json_object = BasicJsonType::object();                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_DETAIL_WRITE, __VA_ARGS__))               \
    }                                                                                                     \
    template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>         \
    inline void from_json(const BasicJsonType& platform_json_object, Type& platform_json_record) {       \
        ::platform::json::detail::RequireObject(platform_json_object);                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ, __VA_ARGS__))                                     \
    }

// Every listed field must be present when reading.
#define PLATFORM_JSON_RECORD(Type, ...) PLATFORM_JSON_DETAIL_RECORD(Type, PLATFORM_JSON_DETAIL_READ, __VA_ARGS__)
// Fields missing from the text keep their values (the defaults of a new record).
#define PLATFORM_JSON_RECORD_WITH_DEFAULT(Type, ...) \
    PLATFORM_JSON_DETAIL_RECORD(Type, PLATFORM_JSON_DETAIL_READ_OR_KEEP, __VA_ARGS__)
