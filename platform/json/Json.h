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

#include "platform/json/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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
        it->get_to(value);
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
        return value.get<T>();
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
