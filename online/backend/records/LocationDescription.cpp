#include "online/backend/records/LocationDescription.h"

#include "analytics/core/ECountryTier.h"
#include "core/culture/CountryHelper.h"
#include "platform/engine/host/Host.h"

#include <cstdio>

namespace online {

// Without a host (tools, fuzzing) there is no system language to ask.
LocationDescription::LocationDescription()
    : country(platform::engine::Host::TryCurrent() != nullptr ? core::CountryHelper::GetCountryCode()
                                                               : core::CountryHelper::GetCountryCode(std::string_view{})) {}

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
