#pragma once
// The field-by-field JSON form of the attribution record, as the profile
// stores it ("apps_flyer"). Include only where the JSON library is wanted.

#include "analytics/reports/AppsFlyerData.h"
#include "platform/json/Json.h"

namespace analytics {

PLATFORM_JSON_RECORD_WITH_DEFAULT(AppsFlyerData, Keys, Values)

}  // namespace analytics
