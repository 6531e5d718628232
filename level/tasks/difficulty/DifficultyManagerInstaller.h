#pragma once
// The difficulty installer asset (content/settings/DifficultyManagerInstaller.json).
// Declares DifficultyInitializedForLevelSignal and binds DifficultyManager (a
// single created at once under its interfaces and its own type) with its
// settings, given to it alone; where the build allows developer mode (off by
// default) the cheat registry is handed to it, so its cheats are offered.

#include "level/tasks/difficulty/DifficultyManager.h"
#include "platform/di/SettingsInstaller.h"

namespace level {

struct DifficultyManagerInstallerSettings {
    DifficultyManager::Settings Settings{};
    // Whether this build allows developer mode; the developer tools decide later.
    bool IsDevModeAllowed = false;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(DifficultyManager::LevelBoostUsed, Level, BoostCount)
PLATFORM_JSON_RECORD_WITH_DEFAULT(DifficultyManager::Settings, StartAssistLevel, StartAssistValue, LevelRange,
                                  LevelSkipAfterChanged, BoostAtLevel)
PLATFORM_JSON_RECORD_WITH_DEFAULT(DifficultyManagerInstallerSettings, Settings, IsDevModeAllowed)

class DifficultyManagerInstaller : public platform::di::SettingsInstaller<DifficultyManagerInstallerSettings> {
public:
    DifficultyManagerInstaller() : SettingsInstaller("DifficultyManagerInstaller") {}
    explicit DifficultyManagerInstaller(DifficultyManagerInstallerSettings settings)
        : SettingsInstaller("DifficultyManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace level
