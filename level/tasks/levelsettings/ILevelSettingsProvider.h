#pragma once
// Finds the designer record of a level for a level group. The callback is
// called at most once: with the record, or with nullptr (or never) when none
// is found or it does not read. The record may be a shared asset: receivers
// copy it before changing anything.
//
// While the callback runs, LastLoad tells what the load found: the file the
// record came from (its name under the content root; only the file name
// sought when no pack holds it) and, with nullptr, what is wrong with it.
// Providers that cannot say leave both empty.

#include "core/enums/GameLevelGroup.h"
#include "level/tasks/LevelSettings.h"

#include <functional>
#include <string>

namespace level {

class ILevelSettingsProvider {
public:
    using Callback = std::function<void(const LevelSettings*)>;
    struct LoadReport {
        std::string File;
        std::string Fault;  // empty when a record was handed over
    };

    virtual ~ILevelSettingsProvider() = default;
    // Main-line and challenge levels.
    virtual void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) = 0;
    virtual void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) = 0;
    virtual void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) = 0;
    virtual const LoadReport& LastLoad() const {
        static const LoadReport none;
        return none;
    }
};

}  // namespace level
