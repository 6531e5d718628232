/*
 * Keeps the settings in one shared record that the getters read. Load fills a copy from JSON,
 * checks it and assigns it only at the end, so a throw at any step leaves the record untouched.
 * Fields absent from the file keep their current values, so successive loads add up until Reset.
 */
#include "app/context/ProcessContextConfigs.h"

#include "platform/json/Json.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace app {
namespace {

// The cast matters: std::isdigit is undefined for a negative char.
bool IsLowerHex(char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool IsAmplitudeKey(std::string_view key) {
    if (key.size() != 32) return false;
    for (char c : key) {
        if (!IsLowerHex(c)) return false;
    }
    return true;
}

bool IsUuidForm(std::string_view key) {
    if (key.size() != 36) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Dashes follow groups of 8, 4, 4 and 4 digits: 8, 8+1+4 = 13, 18 and 23. The last 12
        // digits fill 24 to 35, hence the length of 36.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? key[i] != '-' : !IsHex(key[i])) return false;
    }
    return true;
}

}  // namespace

#ifndef GAME_PRODUCT_ANALYTICS_KEY
#define GAME_PRODUCT_ANALYTICS_KEY ""
#endif

#ifndef GAME_PIPELINE_API_KEY
#define GAME_PIPELINE_API_KEY ""
#endif

std::string Configs::BuildAmplitudeApiKey() { return GAME_PRODUCT_ANALYTICS_KEY; }
std::string Configs::BuildCustomAnalyticsApiKey() { return GAME_PIPELINE_API_KEY; }

Configs::Settings& Configs::Values() {
    // Built on first use. The getters return references into this object, so a reference kept by a
    // caller shows new text after Load or Reset.
    static Settings values;
    return values;
}

void Configs::Reset() { Values() = Settings{}; }

void Configs::Load(const std::filesystem::path& file) {
    const std::string where = file.filename().string();
    const platform::json::Json json = platform::json::LoadFile(file);
    if (!json.is_object()) throw std::runtime_error(where + ": the settings are not a JSON object");
    // Starting from the current values also carries the store flags over, which the file cannot
    // set.
    Settings loaded = Values();
    auto read = [&](const char* field, std::string& out) {
        if (!json.contains(field)) return;
        // A JSON null is refused too. An empty text is accepted: it clears the field and skips the
        // format checks below.
        if (!json[field].is_string()) throw std::runtime_error(where + ": field " + field + " is not a text");
        out = json[field].get<std::string>();
    };
    read("AmplitudeApiKey", loaded.AmplitudeApiKey);
    read("CustomAnalyticsEndpoint", loaded.CustomAnalyticsEndpoint);
    read("CustomAnalyticsAppId", loaded.CustomAnalyticsAppId);
    read("CustomAnalyticsApiKey", loaded.CustomAnalyticsApiKey);
    if (!loaded.AmplitudeApiKey.empty() && !IsAmplitudeKey(loaded.AmplitudeApiKey)) {
        throw std::runtime_error(where + ": field AmplitudeApiKey is not 32 lower-case hexadecimal digits");
    }
    if (!loaded.CustomAnalyticsApiKey.empty() && !IsUuidForm(loaded.CustomAnalyticsApiKey)) {
        throw std::runtime_error(where + ": field CustomAnalyticsApiKey is not in the 8-4-4-4-12 hexadecimal form");
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // it is case-sensitive.
    if (!loaded.CustomAnalyticsEndpoint.empty() && loaded.CustomAnalyticsEndpoint.rfind("https://", 0) != 0) {
        throw std::runtime_error(where + ": field CustomAnalyticsEndpoint is not an https address");
    }
    Values() = std::move(loaded);
}

}  // namespace app
