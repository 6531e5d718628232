/*
 * Wraps nlohmann's reader and writer so that their exceptions reach callers as JsonError with a
 * readable place and reason. LoadFile reads a whole file and hands it to Parse under its path, so
 * syntax errors name the file; TryParse gives an empty optional instead of throwing. The Dump
 * functions share DumpChecked, and the detail helpers build the texts used in error messages.
 */
#include "platform/json/Json.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::json {

namespace {

// nlohmann's parse messages read "[json.exception.parse_error.101] parse error at
// line 1, column 5: syntax error ..."; keep only what follows the position.
std::string ParseDetail(const std::string& message) {
    // The search for the colon starts at the column, since an earlier one may belong to the
    // prefix. Without a position, only the bracketed tag is dropped.
    auto column = message.find("column ");
    if (column != std::string::npos) {
        auto colon = message.find(": ", column);
        if (colon != std::string::npos) return message.substr(colon + 2);
    }
    auto tag = message.find("] ");
    return tag == std::string::npos ? message : message.substr(tag + 2);
}

template <typename J>
std::string DumpChecked(const J& value, int indent) {
    try {
        // An indent of -1 writes a single line. dump throws on strings that are not valid UTF-8.
        return value.dump(indent);
    } catch (const nlohmann::detail::exception& error) {
        throw JsonError("cannot write JSON: " + detail::ReasonOf(error));
    }
}

}  // namespace

// The base class is initialised first, so the message is built from path and reason before either
// is moved into its member.
FieldError::FieldError(std::string path, std::string reason)
    : JsonError(path.empty() ? reason : "field \"" + path + "\": " + reason),
      _path(std::move(path)),
      _reason(std::move(reason)) {}

namespace detail {

std::string ReasonOf(const std::exception& error) {
    std::string message = error.what();
    // Only a message that opens with a bracket loses its tag, so a "] " inside another exception's
    // text is left alone.
    if (!message.empty() && message.front() == '[') {
        auto tag = message.find("] ");
        if (tag != std::string::npos) return message.substr(tag + 2);
    }
    return message;
}

std::string TypeMismatch(std::string_view expected, std::string_view found) {
    return "expected " + std::string(expected) + ", found " + std::string(found);
}

void ThrowAt(std::string_view where, const FieldError& error) {
    std::string prefix = where.empty() ? std::string() : std::string(where) + ": ";
    throw JsonError(prefix + error.what());
}

double FloatForText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace detail

Json Parse(std::string_view text, std::string_view sourceName) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` is the 1-based position of the character that failed.
        std::size_t position = error.byte == 0 ? 0 : error.byte - 1;
        // A failure at the end of input can be reported past the last character; the clamp keeps
        // the scan below inside the text.
        if (position > text.size()) position = text.size();
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < position; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        std::ostringstream message;
        message << sourceName << ": JSON parse error at line " << line << ", column " << (position - lineStart + 1)
                << " (byte " << position + 1 << "): " << ParseDetail(error.what());
        throw JsonError(message.str());
    } catch (const nlohmann::json::exception& error) {
        // The other faults the reader finds carry no position: a number
        // outside double range ("1e999") is the one seen so far.
        throw JsonError(std::string(sourceName) + ": JSON parse error: " + detail::ReasonOf(error));
    }
}

std::optional<Json> TryParse(std::string_view text) {
    // The final false turns exceptions off; a failure then comes back as a discarded value, which
    // must not reach callers.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string Dump(const Json& value) { return DumpChecked(value, -1); }
std::string DumpPretty(const Json& value) { return DumpChecked(value, 2); }
std::string Dump(const OrderedJson& value) { return DumpChecked(value, -1); }
std::string DumpPretty(const OrderedJson& value) { return DumpChecked(value, 2); }

Json LoadFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings untranslated, so byte positions in errors match the file on
    // disk.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Saved at once, because building the message could change errno.
        int error = errno;
        throw JsonError(path.string() + ": cannot open file: " + std::strerror(error));
    }
    std::ostringstream content;
    // An empty file sets the fail state on content, not on file, so it passes the check below and
    // Parse rejects the empty text.
    content << file.rdbuf();
    if (file.bad()) throw JsonError(path.string() + ": cannot read file");
    return Parse(content.str(), path.string());
}

}  // namespace platform::json
