/*
 * Parses the text of a settings file and converts its single values. ParseDocument comes first: it
 * checks the size, then parses, and reports both failures as RemoteFileException. Text and the
 * lenient readers look a keyed member up through Member and take a missing one as empty text, 0 or
 * false. The integer readers try an exact integer first and convert only after that, the lenient
 * ones through double with saturation, the tolerant ones through JSONNodeTryParseExtensions.
 * Bounded is a separate last step for values that must stay in the allowed range.
 */
#include "online/remote/files/RemoteFileReading.h"

#include "core/json/JSONNodeTryParseExtensions.h"
#include "core/logging/LogSystem.h"
#include "platform/json/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace online::remote_file {
namespace {

// Casting a double outside the int range is undefined, so NaN and both ends are settled before the
// cast: 3e9 gives 2147483647 and NaN gives 0. Both int limits are exact as doubles.
int RemoteSaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// A decimal number written as text, blanks around allowed; none otherwise.
std::optional<double> RemoteNumberInText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so a plus is taken off by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops at the a and gives none, and so does a number
    // too large for a double.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> RemoteLenientNumber(const Json& node) {
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return RemoteNumberInText(node.get_ref<const std::string&>());
    return std::nullopt;
}

// Takes integer nodes without a detour through double or text. A value such as 5.0 is held as a
// floating number and gives none, which leaves the conversion to the caller.
std::optional<int> RemoteWholeInt(const Json& node) {
    if (node.is_number_integer()) {
        const auto value = node.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    return std::nullopt;
}

}  // namespace

Json ParseDocument(std::string_view text, std::string_view fileName) {
    // The size is checked before the parser runs, so an oversized text costs no parsing.
    if (text.size() > RemoteFileLimits::kMaxFileBytes) {
        throw RemoteFileException(std::string(fileName) + ": " + std::to_string(text.size()) +
                                  " bytes, more than the " + std::to_string(RemoteFileLimits::kMaxFileBytes) +
                                  " a remote file may hold");
    }
    try {
        return platform::json::Parse(text, fileName);
    } catch (const platform::json::JsonError& error) {
        throw RemoteFileException(error.what());
    }
}

// The pointer leads into the node itself, so it may be used only while that document lives
// unchanged.
const Json* Member(const Json& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    const auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

std::string Text(const Json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number() || node.is_boolean()) return node.dump();
    return {};
}

std::string Text(const Json& node, std::string_view key) {
    const Json* member = Member(node, key);
    return member ? Text(*member) : std::string();
}

std::string VersionText(const Json& node, std::string_view missing) {
    const Json* member = Member(node, "_v");
    return member ? Text(*member) : std::string(missing);
}

int LenientInt(const Json& node) {
    if (auto whole = RemoteWholeInt(node)) return *whole;
    const auto number = RemoteLenientNumber(node);
    // trunc cuts toward zero: "12.9" gives 12 and -12.9 gives -12. A boolean or null is no number
    // here and gives 0.
    return number ? RemoteSaturatedInt(std::trunc(*number)) : 0;
}

int LenientInt(const Json& node, std::string_view key) {
    const Json* member = Member(node, key);
    return member ? LenientInt(*member) : 0;
}

float LenientFloat(const Json& node, std::string_view key) {
    const Json* member = Member(node, key);
    if (member == nullptr) return 0.0f;
    const auto number = RemoteLenientNumber(*member);
    if (!number) return 0.0f;
    // Past the float range the conversion itself would be undefined.
    if (std::abs(*number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return *number > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(*number);
}

bool LenientBool(const Json& node, std::string_view key) {
    const Json* member = Member(node, key);
    if (member == nullptr) return false;
    if (member->is_boolean()) return member->get<bool>();
    if (member->is_number()) return member->get<double>() != 0.0;
    if (member->is_string()) {
        std::string error;
        // The error text is dropped, so a string ParseBool cannot read counts as false and nothing
        // is logged here.
        return core::JSONNodeTryParseExtensions::ParseBool(member->get_ref<const std::string&>(), error).value_or(false);
    }
    return false;
}

int TolerantInt(const Json& node) {
    if (auto whole = RemoteWholeInt(node)) return *whole;
    return core::JSONNodeTryParseExtensions::TryParseInt(node, 0);
}

int TolerantInt(const Json& node, std::string_view key) {
    // A missing member falls through too, so TryParseInt handles it under its key, with 0 as the
    // default.
    if (const Json* member = Member(node, key)) {
        if (auto whole = RemoteWholeInt(*member)) return *whole;
    }
    return core::JSONNodeTryParseExtensions::TryParseInt(node, key, 0);
}

void TraceFailure(const std::exception& error) { core::LogSystem::Trace(std::string(error.what())); }

int Bounded(long long value, std::string_view what) {
    if (value < 0) {
        core::LogSystem::Warning("[RemoteSettingsManager] " + std::string(what) + " " + std::to_string(value) +
                                 " is below 0, taken as 0");
        return 0;
    }
    if (value > RemoteFileLimits::kMaxCount) {
        core::LogSystem::Warning("[RemoteSettingsManager] " + std::string(what) + " " + std::to_string(value) +
                                 " is above the limit, taken as " + std::to_string(RemoteFileLimits::kMaxCount));
        return RemoteFileLimits::kMaxCount;
    }
    // The two tests above leave only 0 to kMaxCount, so the cast loses nothing.
    return static_cast<int>(value);
}

}  // namespace online::remote_file
