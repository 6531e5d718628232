#pragma once
// The field-by-field JSON form of the location, as the profile stores it
// ("location_info"). Include only where the JSON library is wanted.

#include "online/backend/records/LocationDescription.h"
#include "platform/json/Json.h"

namespace online {

PLATFORM_JSON_RECORD_WITH_DEFAULT(LocationDescription, country, region, city, time_zone, revenue, tier)

}  // namespace online
