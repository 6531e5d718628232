/*
 * Does the JSON work behind the header's templates: EncodeText lets a callback build a tree and
 * dumps it, DecodeText parses a text and hands the tree to a callback. Those callbacks come back
 * to the Write and Read overloads for single values and to the array, member and typed-object
 * helpers for nested ones. The Read overloads check the JSON kind before converting, and a
 * mismatch leaves as DecodeException.
 */
#include "save/codecs/FieldJson.h"

#include "save/codecs/CodecExceptions.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace save::field_json {

namespace {

[[noreturn]] void Mismatch(const Json& in, const char* expected) {
    throw DecodeException(std::string("Expected ") + expected + " in the stored JSON, found " + in.type_name());
}

template <class I>
I ReadIntegral(const Json& in, const char* expected) {
    // Must come before the signed test, which is true for unsigned numbers as well: there 2^63
    // would turn into the 64-bit minimum and pass the range check of a 64-bit I.
    if (in.is_number_unsigned()) {
        auto value = in.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(value);
    } else if (in.is_number_integer()) {
        auto value = in.get<std::int64_t>();
        if (value >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
            value <= static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
            return static_cast<I>(value);
        }
    } else if (in.is_number_float()) {
        double value = in.get<double>();
        // The top bound is exclusive: the 64-bit maximum rounds up to 2^63, outside the type.
        if (std::trunc(value) == value && value >= static_cast<double>(std::numeric_limits<I>::min()) &&
            value < static_cast<double>(std::numeric_limits<I>::max()) + 1.0) {
            return static_cast<I>(value);
        }
    }
    Mismatch(in, expected);
}

}  // namespace

void Write(Json& out, bool value) { out = value; }
void Write(Json& out, std::int32_t value) { out = value; }
void Write(Json& out, std::int64_t value) { out = value; }
void Write(Json& out, std::uint8_t value) { out = value; }
void Write(Json& out, float value) {
    // Through the float's shortest text, so 0.1f is written 0.1.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // Widening 0.1f directly would store 0.10000000149011612, so the short text is parsed as a
    // double instead.
    double widened = value;
    std::from_chars(buffer, result.ptr, widened);
    out = widened;
}
void Write(Json& out, double value) { out = value; }
void Write(Json& out, const std::string& value) { out = value; }
void WriteNull(Json& out) { out = nullptr; }
void WriteEnum(Json& out, std::int64_t value) { out = value; }

void Read(const Json& in, bool& value) {
    if (in.is_boolean()) {
        value = in.get<bool>();
    } else if (in.is_number_integer()) {
        value = in.get<std::int64_t>() != 0;
    } else {
        Mismatch(in, "a boolean");
    }
}
void Read(const Json& in, std::int32_t& value) { value = ReadIntegral<std::int32_t>(in, "a 32-bit integer"); }
void Read(const Json& in, std::int64_t& value) { value = ReadIntegral<std::int64_t>(in, "a 64-bit integer"); }
void Read(const Json& in, std::uint8_t& value) { value = ReadIntegral<std::uint8_t>(in, "a byte"); }
void Read(const Json& in, float& value) {
    if (!in.is_number()) Mismatch(in, "a number");
    // Rounds to nearest; a number past the largest float would read as infinity.
    const float number = static_cast<float>(in.get<double>());
    if (std::isinf(number)) Mismatch(in, "a number in float range");
    value = number;
}
void Read(const Json& in, double& value) {
    if (!in.is_number()) Mismatch(in, "a number");
    value = in.get<double>();
}
void Read(const Json& in, std::string& value) {
    if (in.is_null()) {
        value.clear();
    } else if (in.is_string()) {
        value = in.get<std::string>();
    } else {
        Mismatch(in, "a text");
    }
}
bool IsNull(const Json& in) { return in.is_null(); }
std::int64_t ReadEnum(const Json& in) { return ReadIntegral<std::int64_t>(in, "an enumeration number"); }

void WriteArray(Json& out, const void* container, std::size_t count, ElementWriter write) {
    // Set before the loop so that an empty container is written as [] and not as null.
    out = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        Json element;
        write(element, container, i);
        out.push_back(std::move(element));
    }
}

void ReadArray(const Json& in, void* container, Resizer resize, ElementReader read) {
    if (in.is_null()) {
        resize(container, 0);
        return;
    }
    if (!in.is_array()) Mismatch(in, "an array");
    // Sized once up front, so each element is read in place by index; the resizer ReadValue passes
    // assigns default elements, which null records then keep.
    resize(container, in.size());
    std::size_t index = 0;
    for (const auto& element : in) read(element, container, index++);
}

// Fill the returned slot before adding another member to the same object: ordered_json keeps
// members in a vector, so an insertion can move them and leave the earlier reference dangling.
Json& WriteMember(Json& out, std::string_view name) {
    if (!out.is_object()) out = Json::object();
    return out[std::string(name)];
}

const Json* FindMember(const Json& in, std::string_view name) {
    if (!in.is_object()) Mismatch(in, "an object");
    auto it = in.find(name);
    return it == in.end() ? nullptr : &*it;
}

Json& WriteTyped(Json& out, std::string_view typeName) {
    out = Json::object();
    out["$type"] = std::string(typeName);
    return out["$value"];
}

std::string ReadTypeName(const Json& in) {
    if (!in.is_object()) Mismatch(in, "an object with \"$type\"");
    auto it = in.find("$type");
    if (it == in.end() || !it->is_string()) throw DecodeException("The stored value names no \"$type\"");
    return it->get<std::string>();
}

// The null is static because a reference to it is returned; a missing "$value" therefore reads
// like an explicit null.
const Json& TypedValue(const Json& in) {
    static const Json kNull;
    auto it = in.find("$value");
    return it == in.end() ? kNull : *it;
}

void ThrowUnregistered(std::string_view baseName, std::string_view what, bool writing) {
    // On reading, the name comes from the stored text and can have any length, so the message
    // takes at most 120 bytes of it.
    std::string message =
        "The type \"" + std::string(what.substr(0, 120)) + "\" is not registered for " + std::string(baseName);
    if (writing) throw EncodeException(message);
    throw DecodeException(message);
}

std::string EncodeText(const void* value, ValueWriter write) {
    Json out;
    write(out, value);
    // With the replace handler, bytes that are not UTF-8 become U+FFFD; the default handler would
    // throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void DecodeText(std::string_view text, void* value, ValueReader read) {
    Json in;
    try {
        in = Json::parse(text);
    } catch (const Json::exception& error) {
        throw DecodeException(std::string("Malformed stored JSON: ") + error.what());
    }
    // Parsing has succeeded by now, so malformed text never touches the value, but a reader that
    // throws here can leave it partly filled. A DecodeException keeps its own message; other
    // exceptions, such as the library's type errors, are converted to one.
    try {
        read(in, value);
    } catch (const DecodeException&) {
        throw;
    } catch (const std::exception& error) {
        throw DecodeException(std::string("Stored JSON of the wrong shape: ") + error.what());
    }
}

}  // namespace save::field_json
