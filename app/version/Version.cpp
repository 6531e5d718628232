/*
 * Splits dotted version texts and turns their parts into integers, either strictly in the
 * constructor, which throws on bad input, or leniently in Compare, which skips what it cannot
 * read. Both share the two helpers below.
 */
#include "app/version/Version.h"

#include "core/runtime/Exceptions.h"
#include "save/codecs/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace app {

namespace {

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    auto value = save::number_text::ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

Version::Version(std::string_view text) {
    const std::vector<std::string_view> parts = SplitAtDots(text);
    // The order of these pointers assigns the parts, so it must follow the order in which Result
    // writes them.
    int* const fields[] = {&major, &minor, &hotfix, &subminor};
    if (parts.size() < 4) {
        throw core::FormatException("Version \"" + std::string(text) + "\" has fewer than four parts");
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value) {
            throw core::FormatException("Version \"" + std::string(text) + "\": part " + std::to_string(i + 1) +
                                        " is not an integer");
        }
        *fields[i] = *value;
    }
}

std::string Version::Result() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(hotfix) + "." +
           std::to_string(subminor);
}

// Compares numbers, not characters: 2.9.0 is older than 2.10.0 because 9 < 10. The first differing
// part decides.
int Version::Compare(std::string_view a, std::string_view b, int digitsToCheck) {
    if (a == b || a.empty() || b.empty()) return 0;
    const std::vector<std::string_view> left = SplitAtDots(a);
    const std::vector<std::string_view> right = SplitAtDots(b);
    if (left.size() < 3 || right.size() < 3 || digitsToCheck <= 0) return 0;
    const std::size_t count = std::min({static_cast<std::size_t>(digitsToCheck), left.size(), right.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const auto x = ParseInt(left[i]);
        const auto y = ParseInt(right[i]);
        if (!x || !y) continue;
        if (*x > *y) return 1;
        if (*x < *y) return -1;
    }
    return 0;
}

int Version::Compare(const Version& a, const Version& b, int digitsToCheck) {
    // Goes through the texts, which have four parts each, so a larger digitsToCheck changes
    // nothing.
    return Compare(a.Result(), b.Result(), digitsToCheck);
}

}  // namespace app
