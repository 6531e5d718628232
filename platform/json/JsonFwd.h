#pragma once
// The light half of the JSON helpers, for headers: the value type is only
// declared here. Sources that build or read values include "Json.h".

#include "platform/json/JsonError.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::json {

using Json = nlohmann::json;

// Parses one whole JSON document. Malformed text (trailing garbage included)
// throws JsonError "<sourceName>: JSON parse error at line L, column C (byte B): ...";
// a number outside double range ("1e999") "<sourceName>: JSON parse error: number overflow ...".
Json Parse(std::string_view text, std::string_view sourceName);
// The same, giving nothing instead of throwing.
std::optional<Json> TryParse(std::string_view text);

// Compact text: no blanks, no line breaks. Text values that are not valid
// UTF-8 throw JsonError instead of writing a broken document.
std::string Dump(const Json& value);
// Indented by two blanks, one member per line.
std::string DumpPretty(const Json& value);

// Reads and parses a file; every failure names the file.
Json LoadFile(const std::filesystem::path& path);

}  // namespace platform::json
