#pragma once
// Project-wide: declares DailyRewardsUpdatedSignal and binds the daily
// reward's manager (ticked and disposed, made when the container is built,
// the asset's unlock level given to it only) and its reminder planner
// (online::DailyRewardNotificationHandler, made at once).
// Asset: content/settings/DailyRewardsManagerInstaller.json.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

namespace meta {

struct DailyRewardsManagerInstallerSettings {
    int UnlockLevel = 14;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(DailyRewardsManagerInstallerSettings, UnlockLevel)

class DailyRewardsManagerInstaller : public platform::di::SettingsInstaller<DailyRewardsManagerInstallerSettings> {
public:
    DailyRewardsManagerInstaller() : SettingsInstaller("DailyRewardsManagerInstaller") {}
    explicit DailyRewardsManagerInstaller(DailyRewardsManagerInstallerSettings settings)
        : SettingsInstaller("DailyRewardsManagerInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
