#pragma once
// One survey of "survey.json" ({"surveys": [...]}, members by name; a missing
// or mistyped member keeps the field's default: false, 0 or no text).
// "country_codes" and "language_codes" hold every code in one text, looked
// for as substrings; empty means every country or language, absent makes the
// survey invalid.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct SurveyConfig {
    bool active = false;
    std::optional<std::string> country_codes;
    std::int32_t coverage = 0;
    std::string id;
    std::optional<std::string> language_codes;
    std::int32_t level_delta = 0;
    std::int32_t level_end = 0;
    std::int32_t level_start = 0;
    std::string survey_url;

    // An identifier, active, positive levels, a coverage of 1 to 100, both
    // code lists present and a page.
    bool IsValid() const;
    // Whether the lists hold the country and the language (an empty list holds all).
    bool Suits(std::string_view country, std::string_view language) const;
    // Whether the page is an https page of one of `hosts` (compared without letter case).
    bool IsHttpsPageOf(const std::vector<std::string>& hosts) const;
};

// The entries of a "survey.json" text, in file order; std::invalid_argument
// for a text that is not a JSON object.
std::vector<SurveyConfig> ReadSurveyConfigs(std::string_view text);

}  // namespace online
