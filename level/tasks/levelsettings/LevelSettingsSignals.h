#pragma once
// The level-settings signals besides LevelSettingsInitializedSignal.

#include "save/NeighbourSignals.h"

#include <memory>
#include <string>
#include <vector>

namespace level {

// The current level was set outside normal play (a cloud save accepted, a
// reset, the developer tools); the settings reload (Level is not read). One
// signal with the save manager's, which fires it after a cloud save.
using LevelSettingsUpdatedSignal = save::LevelSettingsUpdatedSignal;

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
