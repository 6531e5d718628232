#pragma once
// Reading the fields of a request object. Every reader refuses a missing or
// mistyped field, or a text over its length bound, with ApiError 400 and the
// field's name, so no handler acts on half-read input.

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
std::int64_t Int(const Json& from, const char* name);
std::int64_t OptionalInt(const Json& from, const char* name, std::int64_t fallback);
bool Bool(const Json& from, const char* name);
bool OptionalBool(const Json& from, const char* name, bool fallback);
// The compact text of a value, refused over maxBytes.
std::string Dump(const Json& value, std::size_t maxBytes, const char* name);

}  // namespace server::fields
