#pragma once
// The level timer's installer asset (content/settings/TimeManagerInstaller.json).
// Declares the level timer's signals and binds TimeManager with its designer
// records (given to it alone), AdditionalTimeHandler, TimeoutHandler and
// IncreaseLevelTimeHandler (with TimeIncreaseEffect for it alone), each a
// single created at once, and DevModeLoseHandler only where developer mode is
// allowed (off by default). The context binds the game state and the level's
// window manager under "GameWindowManager".

#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimeRestoreSettings.h"
#include "platform/di/SettingsInstaller.h"

#include <string>
#include <utility>

namespace level {

struct TimeManagerInstallerSettings {
    level::TimeRestoreSettings TimeRestoreSettings{};
    TimeManager::Settings TimeManagerSettings{};
    // The effect template that rides the time bar while granted time flows in.
    std::string TimeIncreaseEffect;
    // Whether this build allows developer mode; the developer tools decide later.
    bool IsDevModeAllowed = false;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(ResourceTimePair, Type, Time)
PLATFORM_JSON_RECORD_WITH_DEFAULT(TimeRestoreSettings, ResourceTimePairs, defaultTime, HiddenTime)
PLATFORM_JSON_RECORD_WITH_DEFAULT(TimeManager::Settings, ChallengeLevelDecrease, MaxPlatrformEmitTimeInPercent)
PLATFORM_JSON_RECORD_WITH_DEFAULT(TimeManagerInstallerSettings, TimeRestoreSettings, TimeManagerSettings,
                                  TimeIncreaseEffect, IsDevModeAllowed)

class TimeManagerInstaller : public platform::di::SettingsInstaller<TimeManagerInstallerSettings> {
public:
    TimeManagerInstaller() : SettingsInstaller("TimeManagerInstaller") {}
    explicit TimeManagerInstaller(TimeManagerInstallerSettings settings)
        : SettingsInstaller("TimeManagerInstaller", std::move(settings)) {}
    explicit TimeManagerInstaller(level::TimeRestoreSettings restore, TimeManager::Settings settings = {})
        : TimeManagerInstaller(MakeSettings(std::move(restore), settings)) {}

    void InstallBindings() override;

private:
    static TimeManagerInstallerSettings MakeSettings(level::TimeRestoreSettings restore, TimeManager::Settings settings) {
        TimeManagerInstallerSettings made;
        made.TimeRestoreSettings = std::move(restore);
        made.TimeManagerSettings = settings;
        return made;
    }
};

}  // namespace level
