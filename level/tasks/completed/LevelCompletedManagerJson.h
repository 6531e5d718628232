#pragma once
// The field JSON form of the completed-level record, as the profile stores it.

#include "level/tasks/completed/LevelCompletedManager.h"
#include "platform/json/Json.h"

namespace level {
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelCompletedManager::LevelInfo, IsHardGems, IsStar, Number)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelCompletedManager::Settings, CompletedLevel)
}  // namespace level
