#pragma once
// Answers every level-settings request, whatever level, group or event kind
// is asked, at once with the one record a driver provided.

#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"

#include <optional>

namespace devtools {

class TestLevelSettingsProvider : public level::ILevelSettingsProvider {
public:
    void SetProvidedLevelSettings(level::LevelSettings settings) { _levelSettings = std::move(settings); }

    // Each throws std::logic_error "Call SetProvidedLevelSettings() first." before a record was provided.
    void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;

private:
    void Answer(const Callback& callback) const;

    std::optional<level::LevelSettings> _levelSettings;
};

}  // namespace devtools
