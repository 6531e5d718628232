#pragma once
// The field JSON form of the per-level difficulty data, as the profile stores it.

#include "level/tasks/difficulty/LevelDifficultyData.h"
#include "platform/json/Json.h"

namespace level {
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelDifficultyPassRecord, Flags, LevelTime, UserTime, BoostUsed)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelDifficultyData, TimeAssistLevel, Records)
}  // namespace level
