/*
 * Maps the host's language name to two codes by separate means: a lookup table for the country
 * code and a short chain of comparisons for the locale code. The overloads without an argument
 * fetch the system language and pass it on, so the rules live in the string_view overloads. Both
 * compare names exactly, case included, and both return a fallback instead of failing on an
 * unlisted name.
 */
#include "core/culture/CountryHelper.h"

#include <string_view>
#include <unordered_map>

#include "core/logging/LogSystem.h"
#include "platform/engine/host/Application.h"

namespace core {
namespace {

const std::unordered_map<std::string_view, std::string_view>& COUTRY_CODES() {
    // Built once, on the first call. The views point at string literals, which live as long as the
    // process, so no text is copied.
    static const std::unordered_map<std::string_view, std::string_view> table = {
        {"Afrikaans", "ZA"},     {"Arabic", "SA"},          {"Basque", "US"},
        {"Belarusian", "BY"},    {"Bulgarian", "BJ"},       {"Catalan", "ES"},
        {"Chinese", "ZH"},       {"Czech", "HK"},           {"Danish", "DK"},
        {"Dutch", "BE"},         {"English", "US"},         {"Estonian", "EE"},
        {"Faroese", "FU"},       {"Finnish", "FI"},         {"French", "FR"},
        {"German", "DE"},        {"Greek", "GR"},           {"Hebrew", "IL"},
        {"Icelandic", "IS"},     {"Indonesian", "ID"},      {"Italian", "IT"},
        {"Japanese", "JP"},      {"Korean", "KR"},          {"Latvian", "LV"},
        {"Lithuanian", "LT"},    {"Norwegian", "NO"},       {"Polish", "PL"},
        {"Portuguese", "PT"},    {"Romanian", "RO"},        {"Russian", "RU"},
        {"SerboCroatian", "RS"}, {"Slovak", "SK"},          {"Slovenian", "SI"},
        {"Spanish", "ES"},       {"Swedish", "SE"},         {"Thai", "TH"},
        {"Turkish", "TR"},       {"Ukrainian", "UA"},       {"Vietnamese", "VN"},
        {"ChineseSimplified", "ZH"}, {"ChineseTraditional", "ZH"}, {"Unknown", "US"},
        {"Hungarian", "HU"},
    };
    return table;
}

}  // namespace

std::string CountryHelper::GetCountryCode() { return GetCountryCode(platform::engine::Application::systemLanguage()); }

std::string CountryHelper::SystemLanguageToLocaleCode() {
    return SystemLanguageToLocaleCode(platform::engine::Application::systemLanguage());
}

std::string CountryHelper::GetCountryCode(std::string_view systemLanguage) {
    const auto& table = COUTRY_CODES();
    const auto it = table.find(systemLanguage);
    // A missing name such as "Hindi" gives "GB", while the listed name "Unknown" gives "US".
    return std::string(it == table.end() ? std::string_view("GB") : it->second);
}

std::string CountryHelper::SystemLanguageToLocaleCode(std::string_view systemLanguage) {
    if (systemLanguage == "Chinese") return "zh";
    if (systemLanguage == "English") return "en";
    if (systemLanguage == "French") return "fr";
    if (systemLanguage == "German") return "de";
    if (systemLanguage == "Russian") return "ru";
    // Names that the country table does know can end here too: "Spanish" has the country code "ES"
    // but logs an error and gives "en".
    LogSystem::Error("Could not find locale code for language " + std::string(systemLanguage));
    return "en";
}

}  // namespace core
