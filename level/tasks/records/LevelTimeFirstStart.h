#pragma once
// When a level was first started: its number and the time in seconds since
// 1900-01-01 UTC, kept in the profile under "first_start_level_time".

#include "platform/json/Json.h"

namespace level {

struct LevelTimeFirstStart {
    LevelTimeFirstStart() = default;
    LevelTimeFirstStart(int level, double firstStartTime) : Level(level), FirstStartTime(firstStartTime) {}
    int Level = -1;
    double FirstStartTime = 0;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelTimeFirstStart, Level, FirstStartTime)

}  // namespace level
