/*
 * Reads one value of a parsed JSON tree in three steps. ReadNode or ReadChild takes the value's
 * text and its JSON form, a Parse method turns the text into a result or sets an error, and the
 * TryParse method returns that result or logs the error and returns the caller's default. The
 * methods are static and share no state; the error travels from parser to log line in a local
 * string. The enumeration template in the header builds on ReadChild, TrimBlanks, ParseEnumNumber
 * and LogIdFailure, so a change to one of these also changes how enumerations are read.
 */
#include "core/json/JSONNodeTryParseExtensions.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/text/FixedDigits.h"
#include "core/logging/LogSystem.h"
#include "platform/json/Json.h"

namespace core {
namespace {

// Space, or one of the five control characters from tab to carriage return. It compares character
// codes, so the result does not depend on the locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Shared by ParseInt and ParseFloat for text that is no number, as opposed to a number out of
// range.
constexpr const char* kBadFormat = "Input string was not in a correct format.";


}  // namespace

// Returns a view into the caller's buffer, not a copy, so the text must outlive the result. Text
// of blanks only becomes empty.
std::string_view JSONNodeTryParseExtensions::TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Null, arrays and objects leave Text empty, which the parsers reject, so such nodes end in the
// default. A number keeps its JSON spelling: 12.0 gives "12.0", which ParseFloat takes and
// ParseInt refuses because of the point.
JSONNodeTryParseExtensions::Child JSONNodeTryParseExtensions::ReadNode(const Json& node) {
    Child child;
    if (node.is_string()) {
        child.Text = node.get<std::string>();
    } else if (node.is_number() || node.is_boolean()) {
        child.Text = node.dump();
    }
    // The replace handler puts a substitute character in place of invalid UTF-8. The default
    // handler would throw here, and a value that parses well would then fail merely because its
    // log text is prepared first.
    child.Json = node.dump(-1, ' ', false, Json::error_handler_t::replace);
    return child;
}

// A node that is no object is treated like an object without the member. The log text "(missing)"
// differs from the "null" that a member present with a null value gives, so the two cases can be
// told apart in the log.
JSONNodeTryParseExtensions::Child JSONNodeTryParseExtensions::ReadChild(const Json& node, std::string_view id) {
    if (node.is_object()) {
        const auto it = node.find(id);
        if (it != node.end()) return ReadNode(*it);
    }
    return Child{{}, "(missing)"};
}

void JSONNodeTryParseExtensions::LogNodeFailure(const Child& node, const std::string& error) {
    LogSystem::Error("Value: " + node.Json + " - " + error);
}

void JSONNodeTryParseExtensions::LogIdFailure(std::string_view id, const Child& child, const std::string& error) {
    LogSystem::Error("Id: " + std::string(id) + ",Value: " + child.Json + " - " + error);
}

// Works on the digits as a positive number and applies the sign last. For "-12" the sign is noted
// and removed, 12 is built up, and the result is -12. A sign with nothing after it is a format
// error, as is empty text.
std::optional<int> JSONNodeTryParseExtensions::ParseInt(std::string_view text, std::string& error) {
    std::string_view trimmed = TrimBlanks(text);
    bool negative = false;
    if (!trimmed.empty() && (trimmed.front() == '+' || trimmed.front() == '-')) {
        negative = trimmed.front() == '-';
        trimmed.remove_prefix(1);
    }
    if (trimmed.empty()) {
        error = kBadFormat;
        return std::nullopt;
    }
    long long value = 0;
    for (char c : trimmed) {
        if (c < '0' || c > '9') {
            error = kBadFormat;
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Stops once the magnitude is past 2147483648, so a long run of digits cannot overflow the
        // 64-bit value. 2147483648 itself must pass this point, because with a minus sign it is
        // the smallest int; without one the range check below rejects it.
        if (value > 2147483648LL) break;
    }
    if (negative) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) {
        error = "Value was either too large or too small for an Int32.";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Copies the text without its thousands separators, then lets from_chars convert it, which ignores
// the locale. "1,234.5" becomes "1234.5" and reads as 1234.5.
std::optional<float> JSONNodeTryParseExtensions::ParseFloat(std::string_view text, std::string& error) {
    std::string_view trimmed = TrimBlanks(text);
    // Thousands separators may stand in the integral part only.
    std::string compact;
    // Set from the first point or exponent letter on. A comma after that stays in the copy and
    // makes the text fail: "1.5,3" is a format error, not 1.53.
    bool inFraction = false;
    for (char c : trimmed) {
        if (c == '.' || c == 'e' || c == 'E') inFraction = true;
        if (c == ',' && !inFraction) continue;
        compact.push_back(c);
    }
    // from_chars takes a leading minus but no leading plus.
    if (!compact.empty() && compact.front() == '+') compact.erase(0, 1);
    const char* begin = compact.data();
    const char* end = begin + compact.size();
    // from_chars also accepts words such as "inf" and "nan"; this test lets through only text made
    // of number characters with at least one digit.
    const bool digitsOnly = !compact.empty() && compact.find_first_not_of("+-.eE0123456789") == std::string::npos &&
                            compact.find_first_of("0123456789") != std::string::npos;
    float value = 0.0f;
    const auto [stop, code] = digitsOnly ? std::from_chars(begin, end, value) : std::from_chars_result{begin, std::errc::invalid_argument};
    if (code == std::errc::result_out_of_range || (code == std::errc{} && stop == end && !std::isfinite(value))) {
        error = "Value was either too large or too small for a Single.";
        return std::nullopt;
    }
    // Conversion must use up the whole text, so "1.5-" fails although its start is a number.
    if (code != std::errc{} || stop != end) {
        error = kBadFormat;
        return std::nullopt;
    }
    return value;
}

// Unlike the number and bool parsers, this one does not trim: a blank at either end changes the
// length and fails the text. The size is tested first because the separators are then read by
// index.
std::optional<DateTime> JSONNodeTryParseExtensions::ParseDateTime(std::string_view text, std::string& error) {
    using namespace std::chrono;
    // "dd-MM-yyyy HH:mm" (16 characters) or "dd-MM-yyyy" (10).
    if ((text.size() == 16 || text.size() == 10) && text[2] == '-' && text[5] == '-') {
        const auto dd = FixedDigits(text, 0, 2), mm = FixedDigits(text, 3, 2), yyyy = FixedDigits(text, 6, 4);
        // The short form keeps these zeros and so means midnight. An empty hh or mi marks a bad
        // time part, and the test below turns it into the common error.
        std::optional<int> hh = 0, mi = 0;
        if (text.size() == 16) {
            if (text[10] != ' ' || text[13] != ':') hh.reset();
            if (hh) hh = FixedDigits(text, 11, 2);
            mi = FixedDigits(text, 14, 2);
        }
        if (dd && mm && yyyy && *yyyy >= 1 && hh && mi && *hh < 24 && *mi < 60) {
            const year_month_day date{year{*yyyy}, month{static_cast<unsigned>(*mm)}, day{static_cast<unsigned>(*dd)}};
            // Rejects days the calendar lacks, such as 31-02-2024, which the digit checks let
            // through.
            if (date.ok()) return DateTime(sys_days{date} + hours{*hh} + minutes{*mi});
        }
    }
    error = "String '" + std::string(text) + "' was not recognized as a valid DateTime.";
    return std::nullopt;
}

// Accepts only the two words; a JSON number 1 arrives as "1" and gives the default.
std::optional<bool> JSONNodeTryParseExtensions::ParseBool(std::string_view text, std::string& error) {
    const std::string_view trimmed = TrimBlanks(text);
    // Only the first argument is lowered, so the second must be given in lower case.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (detail::AsciiLower(a[i]) != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(trimmed, "true")) return true;
    if (equalsIgnoreCase(trimmed, "false")) return false;
    error = "String '" + std::string(text) + "' was not recognized as a valid Boolean.";
    return std::nullopt;
}

// Expects an item ParseEnum has already trimmed and found to be no member name. The error text is
// dropped because ParseEnum reports the whole list itself. As ParseInt does the work, numbers are
// limited to 32 bits even for a wider enumeration.
std::optional<long long> JSONNodeTryParseExtensions::ParseEnumNumber(std::string_view item) {
    std::string error;
    if (item.empty()) return std::nullopt;
    const char first = item.front();
    if (!(first == '-' || first == '+' || (first >= '0' && first <= '9'))) return std::nullopt;
    if (auto value = ParseInt(item, error)) return *value;
    return std::nullopt;
}

// The default is returned unchanged and is not checked against anything, so it may be a value
// outside what the settings allow.
int JSONNodeTryParseExtensions::TryParseInt(const Json& node, int def) {
    const Child value = ReadNode(node);
    std::string error;
    if (auto parsed = ParseInt(value.Text, error)) return *parsed;
    LogNodeFailure(value, error);
    return def;
}

int JSONNodeTryParseExtensions::TryParseInt(const Json& node, std::string_view id, int def) {
    const Child child = ReadChild(node, id);
    std::string error;
    if (auto parsed = ParseInt(child.Text, error)) return *parsed;
    LogIdFailure(id, child, error);
    return def;
}

float JSONNodeTryParseExtensions::TryParseFloat(const Json& node, float def) {
    const Child value = ReadNode(node);
    std::string error;
    if (auto parsed = ParseFloat(value.Text, error)) return *parsed;
    LogNodeFailure(value, error);
    return def;
}

float JSONNodeTryParseExtensions::TryParseFloat(const Json& node, std::string_view id, float def) {
    const Child child = ReadChild(node, id);
    std::string error;
    if (auto parsed = ParseFloat(child.Text, error)) return *parsed;
    LogIdFailure(id, child, error);
    return def;
}

DateTime JSONNodeTryParseExtensions::TryParseDateTime(const Json& node, DateTime def) {
    const Child value = ReadNode(node);
    std::string error;
    if (auto parsed = ParseDateTime(value.Text, error)) return *parsed;
    LogNodeFailure(value, error);
    return def;
}

DateTime JSONNodeTryParseExtensions::TryParseDateTime(const Json& node, std::string_view id, DateTime def) {
    const Child child = ReadChild(node, id);
    std::string error;
    if (auto parsed = ParseDateTime(child.Text, error)) return *parsed;
    LogIdFailure(id, child, error);
    return def;
}

bool JSONNodeTryParseExtensions::TryParseBool(const Json& node, std::string_view id, bool def) {
    const Child child = ReadChild(node, id);
    std::string error;
    if (auto parsed = ParseBool(child.Text, error)) return *parsed;
    LogIdFailure(id, child, error);
    return def;
}

}  // namespace core
