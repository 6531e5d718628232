#pragma once
// The field JSON form of LeveltimeSettings, as the profile stores it.

#include "level/tasks/timer/TimeRestoreSettings.h"
#include "platform/json/Json.h"

namespace level {
PLATFORM_JSON_RECORD_WITH_DEFAULT(LeveltimeSettings, Level, Time)
}  // namespace level
