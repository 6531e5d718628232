#pragma once
// The field JSON form of the rate prompt's saved record.

#include "meta/rewards/rate/RateManager.h"
#include "platform/json/Json.h"

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(RateManager::Settings, IsRated, IsFirstRateEvent, LastTime)
}  // namespace meta
