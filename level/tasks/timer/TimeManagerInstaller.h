#pragma once
// Declares the level timer's signals and binds TimeManager with its designer
// records (given to it alone) and TimeoutHandler, each a single created at
// once, and DevModeLoseHandler only where developer mode is allowed (off by
// default). The context binds the game state and the level's window manager.

#include "level/tasks/timer/TimeManager.h"
#include "platform/di/Installer.h"

#include <utility>

namespace level {

class TimeManagerInstaller : public platform::di::Installer {
public:
    TimeManagerInstaller() = default;
    explicit TimeManagerInstaller(level::TimeRestoreSettings restore, TimeManager::Settings settings = {})
        : TimeRestoreSettings(std::move(restore)), TimeManagerSettings(settings) {}

    level::TimeRestoreSettings TimeRestoreSettings{};
    TimeManager::Settings TimeManagerSettings{};
    // Whether this build allows developer mode; the developer tools decide later.
    bool IsDevModeAllowed = false;

    void InstallBindings() override;
};

}  // namespace level
