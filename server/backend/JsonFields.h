#pragma once
// Reading the fields of a request object. Every reader refuses a missing or
// mistyped field, a text over its length bound or not UTF-8, or a number
// outside its bounds, with ApiError 400 and the field's name, so no handler
// acts on half-read input.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace server::fields {

using Json = nlohmann::json;

constexpr std::size_t kShortText = 128;
constexpr std::size_t kLongText = 4096;

const Json& Object(const Json& from, const char* name);
const Json& Array(const Json& from, const char* name, std::size_t maxItems);
std::string Text(const Json& from, const char* name, std::size_t maxLength = kShortText);
std::string OptionalText(const Json& from, const char* name, std::size_t maxLength = kShortText);
// The largest whole number that every JSON reader holds exactly (2^53 - 1).
// Numbers a player sends stay within it, so sums of two never overflow.
constexpr std::int64_t kMaxWhole = 9007199254740991;

// A whole number within -kMaxWhole..kMaxWhole (a float with no fraction counts).
std::int64_t Int(const Json& from, const char* name);
std::int64_t OptionalInt(const Json& from, const char* name, std::int64_t fallback);
// A whole number within min..max.
std::int64_t IntIn(const Json& from, const char* name, std::int64_t min, std::int64_t max);
bool Bool(const Json& from, const char* name);
bool OptionalBool(const Json& from, const char* name, bool fallback);
// The compact text of a value, refused over maxBytes.
std::string Dump(const Json& value, std::size_t maxBytes, const char* name);

}  // namespace server::fields
