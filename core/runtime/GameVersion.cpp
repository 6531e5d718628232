/*
 * Derives the display texts and a numeric code from the dotted version text, holding no state
 * between calls. The shortened texts are cut from the end by one shared helper, while the numeric
 * code walks the parts from the front and reports malformed input through a fixed value instead of
 * an exception.
 */
#include "core/runtime/GameVersion.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace core {

namespace {

// A 32-bit integer as the version texts write them: surrounding blanks and a
// leading sign allowed, nothing else.
std::optional<std::int64_t> ParsePart(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // std::from_chars reads a minus sign but rejects a plus, so the plus is stripped first.
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12a", which from_chars would otherwise read as
    // 12.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The text before the `dropped`-th dot counted from the end; empty when there
// are not that many dots.
std::string DropLastParts(const std::string& version, int dropped) {
    std::size_t end = std::string::npos;
    for (int i = 0; i < dropped; ++i) {
        // With a dot at index 0, `end - 1` would wrap to npos and restart the search from the end
        // of the text.
        if (end == 0) return {};
        end = version.rfind('.', end == std::string::npos ? end : end - 1);
        if (end == std::string::npos) return {};
    }
    return version.substr(0, end);
}

}  // namespace

std::string GameVersion::ShortVersion() const { return DropLastParts(Version, 1); }

std::string GameVersion::MajorVersion() const { return DropLastParts(Version, 2); }

std::string GameVersion::TypedVersion() const {
    switch (VersionType) {
        case GameVersionType::QA: return Version + "Q";
        case GameVersionType::Prod: return ShortVersion();
        case GameVersionType::Stage: return Version + "S";
    }
    return Version;
}

int GameVersion::VersionCode() const {
    constexpr int kInvalid = 1000;
    std::int64_t sum = 4200;
    std::size_t start = 0;
    for (int index = 0;; ++index) {
        const std::size_t dot = Version.find('.', start);
        // An empty version or a trailing dot, as in "1.2.", yields an empty part and therefore the
        // invalid code.
        const auto part = ParsePart(std::string_view(Version).substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (!part) return kInvalid;
        sum += *part * (index == 0 ? 1000 : index == 1 ? 100 : 1);
        // Checked after each part, so the 64-bit sum itself cannot overflow however many parts
        // follow.
        if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max()) return kInvalid;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return static_cast<int>(sum);
}

}  // namespace core
