/*
 * Reads survey entries leniently and answers whether one can be used. ReadSurveyConfigs keeps
 * defaults for bad members, and IsValid later rejects an entry that lacks what it needs. Suits and
 * IsHttpsPageOf are separate checks, so a caller has to combine all three before offering a
 * survey.
 */
#include "online/remote/surveys/SurveyConfig.h"

#include "platform/json/Json.h"
#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace online {

namespace {

void ReadSurveyText(const nlohmann::json& entry, const char* name, std::string& field) {
    if (const auto it = entry.find(name); it != entry.end() && it->is_string()) field = it->get<std::string>();
}

// Presence matters here: an absent or mistyped member leaves the optional without a value, which
// IsValid rejects, while "" gives it an empty text, which matches every code.
void ReadSurveyText(const nlohmann::json& entry, const char* name, std::optional<std::string>& field) {
    if (const auto it = entry.find(name); it != entry.end() && it->is_string()) field = it->get<std::string>();
}

void ReadSurveyNumber(const nlohmann::json& entry, const char* name, std::int32_t& field) {
    const auto it = entry.find(name);
    if (it == entry.end() || !it->is_number_integer()) return;
    const auto value = it->get<std::int64_t>();
    // Read as 64 bits first so that a large number is dropped and not cut: 3000000000 is above
    // 2147483647 and leaves the field as it was. A fraction such as 2.5 was already refused as no
    // integer.
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
        field = static_cast<std::int32_t>(value);
    }
}

bool HasSurveyCode(const std::optional<std::string>& codes, std::string_view code) {
    // With a list of "en,de" the code "de" is found and "fr" is not. An empty code is found in any
    // list that is present.
    return codes.has_value() && (codes->empty() || codes->find(code) != std::string::npos);
}

}  // namespace

bool SurveyConfig::IsValid() const {
    return !id.empty() && active && level_start > 0 && level_delta > 0 && level_end > 0 && coverage >= 1 &&
           coverage <= 100 && country_codes.has_value() && language_codes.has_value() && !survey_url.empty();
}

bool SurveyConfig::Suits(std::string_view country, std::string_view language) const {
    return HasSurveyCode(country_codes, country) && HasSurveyCode(language_codes, language);
}

bool SurveyConfig::IsHttpsPageOf(const std::vector<std::string>& hosts) const {
    const auto page = platform::net::ParseUrl(survey_url);
    if (!page || page->scheme != "https") return false;
    return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& host) {
        // The four-iterator form also compares lengths, so a subdomain does not match its parent
        // host. An empty host list matches nothing. The casts are needed because tolower is
        // undefined for negative char values.
        return std::equal(host.begin(), host.end(), page->host.begin(), page->host.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    });
}

std::vector<SurveyConfig> ReadSurveyConfigs(std::string_view text) {
    // Exceptions are switched off, so malformed text gives a discarded value. That is no object
    // either, and the one check below covers both cases.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) throw std::invalid_argument("survey.json is not a JSON object");
    std::vector<SurveyConfig> surveys;
    const auto list = root.find("surveys");
    if (list == root.end() || !list->is_array()) return surveys;
    for (const nlohmann::json& entry : *list) {
        // An entry that is no object is still added, with defaults only. This keeps the result as
        // long as the array, and IsValid refuses the entry for its empty id.
        SurveyConfig survey;
        if (entry.is_object()) {
            if (const auto it = entry.find("active"); it != entry.end() && it->is_boolean()) survey.active = it->get<bool>();
            ReadSurveyText(entry, "country_codes", survey.country_codes);
            ReadSurveyNumber(entry, "coverage", survey.coverage);
            ReadSurveyText(entry, "id", survey.id);
            ReadSurveyText(entry, "language_codes", survey.language_codes);
            ReadSurveyNumber(entry, "level_delta", survey.level_delta);
            ReadSurveyNumber(entry, "level_end", survey.level_end);
            ReadSurveyNumber(entry, "level_start", survey.level_start);
            ReadSurveyText(entry, "survey_url", survey.survey_url);
        }
        surveys.push_back(std::move(survey));
    }
    return surveys;
}

}  // namespace online
