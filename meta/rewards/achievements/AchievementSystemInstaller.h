#pragma once
// Project-wide: declares the achievement signals, gives the asset's list to
// AchievementSystem only and binds the system, its handlers, the retro
// checks, the games service's local stand-in and the stand-in reader of the
// saved live events. The level's resource and task installers bind the two
// level-bound handlers. Asset: content/settings/AchievementSystemInstaller.json.

#include "meta/rewards/achievements/SingleAchievementSettings.h"
#include "platform/di/SettingsInstaller.h"

namespace meta {

class AchievementSystemInstaller : public platform::di::SettingsInstaller<AchievementSystemSettings> {
public:
    AchievementSystemInstaller() : SettingsInstaller("AchievementSystemInstaller") {}
    explicit AchievementSystemInstaller(AchievementSystemSettings settings)
        : SettingsInstaller("AchievementSystemInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
