#pragma once
// The install-attribution values kept in the profile ("apps_flyer"): Keys and
// Values in parallel, Values[i] being the value of Keys[i]. A profile without
// the entry gives two empty arrays. The JSON form is AppsFlyerDataJson.h.
//
// The record is outside input (the service's conversion data, a stored
// profile that may have been edited): only the accepted keys, each once, with
// values of at most MaxValueLength characters, are ever taken from it.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {

struct AppsFlyerData {
    static constexpr std::size_t MaxValueLength = 256;
    static constexpr const char* AcceptedKeys[] = {"af_media_source", "af_campaign", "af_adgroup"};

    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    // Replaces the value at the first position of `key` in Keys; any other key
    // is ignored and the arrays never grow.
    void SetValue(std::string_view key, std::string_view value);
    // Keys[i] to Values[i] over the shorter of the two arrays, in array
    // order (the first of a repeated key wins).
    std::map<std::string, std::string> GetValues() const;

    // Whether `key` is one of the three accepted keys.
    static bool IsAccepted(std::string_view key);
    // "af_" + key unless it already begins with "af_".
    static std::string Prefixed(std::string_view key);
    // At most MaxValueLength characters (UTF-8 code points) and valid UTF-8.
    static bool IsAcceptedValue(std::string_view value);
};

}  // namespace analytics
