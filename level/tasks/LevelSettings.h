#pragma once
// The level's designer record, as far as the game flow reads it.

namespace level {

struct LevelSettings {
    int Level = 0;
    // The production-van booster may not be recommended for this level.
    bool ProductionVanBoosterLocked = false;
};

}  // namespace level
