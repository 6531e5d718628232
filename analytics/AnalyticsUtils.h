#pragma once
// Helpers the analytics services share.

#include <string>

namespace analytics {

class AnalyticsUtils {
public:
    // The two-letter ISO 639 language of the current culture (core::Culture):
    // "en" for "en_US", "de" for "de-DE". A language without a two-letter
    // code keeps its three letters; the invariant (root) culture gives "iv".
    static std::string GetCurrentLocaleCode();
};

}  // namespace analytics
