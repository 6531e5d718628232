#pragma once
// The level-settings signals besides LevelSettingsInitializedSignal.

#include <memory>
#include <string>
#include <vector>

namespace level {

// The current level was set outside normal play; the settings reload (Level is
// not read).
struct LevelSettingsUpdatedSignal {
    int Level = 0;
};

// A load of the level's record gave none: each fault as "<file>: <what>".
// Declared by LevelSettingsManagerInstaller.
struct LevelSettingsLoadFailedSignal {
    std::vector<std::string> Faults;
};

// The player reached a new current level. A shared object per fire.
struct LevelProgressSignal {
    int LevelNumber = 0;
};
using LevelProgressSignalPtr = std::shared_ptr<LevelProgressSignal>;

}  // namespace level
