/*
 * Carries the manager's settings from the installer's record into the container: the JSON macros
 * name the fields, the base class holds the record, and InstallBindings passes its inner part on.
 */
#pragma once
// The leaderboard medals' installer asset
// (content/settings/LeaderboardManagerInstaller.json): binds its settings for
// the manager only and LeaderboardManager once under its type.

#include "online/community/LeaderboardManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

namespace online {

PLATFORM_JSON_RECORD_WITH_DEFAULT(LeaderboardManager::Settings, MedalIcon)

struct LeaderboardManagerInstallerSettings {
    LeaderboardManager::Settings Settings;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LeaderboardManagerInstallerSettings, Settings)

class LeaderboardManagerInstaller : public platform::di::SettingsInstaller<LeaderboardManagerInstallerSettings> {
public:
    // Both constructors must hand the base the same name; only the source of the settings differs.
    LeaderboardManagerInstaller() : SettingsInstaller("LeaderboardManagerInstaller") {}
    explicit LeaderboardManagerInstaller(LeaderboardManagerInstallerSettings settings)
        : SettingsInstaller("LeaderboardManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        // The outer Settings() is the installer's whole record, the inner member the part the
        // manager takes.
        Container().BindInstance(Settings().Settings).WhenInjectedInto<LeaderboardManager>();
        Container().Bind<LeaderboardManager>().AsSingle();
    }
};

}  // namespace online
