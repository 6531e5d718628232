#include "online/backend/records/LocationDescription.h"

#include "analytics/ECountryTier.h"
#include "core/culture/CountryHelper.h"

#include <cstdio>

namespace online {

LocationDescription::LocationDescription() : country(core::CountryHelper::GetCountryCode()) {}

std::string LocationDescription::ToString() const {
    // Two decimals with a point, whatever the device's culture.
    char revenueText[64];
    std::snprintf(revenueText, sizeof revenueText, "%.2f", static_cast<double>(revenue));
    for (char* c = revenueText; *c != '\0'; ++c) {
        if (*c == ',') *c = '.';
    }
    return "Country: " + country + ",\nRegion: " + region + ",\nRevenue: " + revenueText + ",\n" + "Tier: " +
           core::EnumToString(static_cast<analytics::ECountryTier>(tier));
}

}  // namespace online
