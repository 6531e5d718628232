#pragma once
// The record of the level to play is loaded; fired each time a load completes.

#include "level/tasks/LevelSettings.h"

namespace level {

struct LevelSettingsInitializedSignal {
    level::LevelSettings LevelSettings;
};

}  // namespace level
