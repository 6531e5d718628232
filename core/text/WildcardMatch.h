#pragma once
// Matches a whole text against a filter in which "*" stands for any run of
// characters (none included) other than a line feed and every other character
// for itself, case-sensitive: "lvl_*" matches "lvl_20" but not "xlvl_".
// Filters come from server mails, so matching is a linear-space table walk
// (no regular expression that a filter could make slow).

#include <string_view>

namespace core {

class WildcardMatch {
public:
    static bool Match(std::string_view value, std::string_view filter);
};

}  // namespace core
