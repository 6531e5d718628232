#pragma once
// Guesses from the device's system language (the host's language name, such
// as "English" or "Hindi") a country code and a locale code. The forms
// without an argument read the host's system language.

#include <string>
#include <string_view>

namespace core {

class CountryHelper {
public:
    // The two-letter code of COUTRY_CODES; "GB" for a language without entry.
    static std::string GetCountryCode();
    static std::string GetCountryCode(std::string_view systemLanguage);
    // "zh", "en", "fr", "de" or "ru"; any other language logs an error and
    // gives "en".
    static std::string SystemLanguageToLocaleCode();
    static std::string SystemLanguageToLocaleCode(std::string_view systemLanguage);
};

}  // namespace core
