#pragma once
// Finds the designer record of a level for a level group. The callback is
// called at most once: with the record, or with nullptr (or never) when none
// is found. The record may be a shared asset: receivers copy it before
// changing anything.

#include "core/enums/GameLevelGroup.h"
#include "level/tasks/LevelSettings.h"

#include <functional>

namespace level {

class ILevelSettingsProvider {
public:
    using Callback = std::function<void(const LevelSettings*)>;
    virtual ~ILevelSettingsProvider() = default;
    // Main-line and challenge levels.
    virtual void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) = 0;
    virtual void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) = 0;
    virtual void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) = 0;
};

}  // namespace level
