#pragma once
// Declares the level timer's signals and binds TimeManager with its designer
// records (given to it alone), AdditionalTimeHandler, TimeoutHandler and
// IncreaseLevelTimeHandler (with TimeIncreaseEffect for it alone), each a
// single created at once, and DevModeLoseHandler only where developer mode is
// allowed (off by default). The context binds the game state and the level's
// window manager.

#include "level/tasks/timer/TimeManager.h"
#include "platform/di/Installer.h"

#include <string>
#include <utility>

namespace level {

class TimeManagerInstaller : public platform::di::Installer {
public:
    TimeManagerInstaller() = default;
    explicit TimeManagerInstaller(level::TimeRestoreSettings restore, TimeManager::Settings settings = {})
        : TimeRestoreSettings(std::move(restore)), TimeManagerSettings(settings) {}

    level::TimeRestoreSettings TimeRestoreSettings{};
    TimeManager::Settings TimeManagerSettings{};
    // The effect template that rides the time bar while granted time flows in.
    std::string TimeIncreaseEffect;
    // Whether this build allows developer mode; the developer tools decide later.
    bool IsDevModeAllowed = false;

    void InstallBindings() override;
};

}  // namespace level
