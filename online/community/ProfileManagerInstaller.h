#pragma once
// The profile's installer asset (content/settings/ProfileManagerInstaller.json):
// declares ProfileChangedSignal and LeaderboardUpdatedSignal, binds its
// ProfileBalanceSettings for the profile only and ProfileManager once under
// its type and interfaces, made when the context is built (so the avatar
// migration and the first name happen at start).

#include "online/community/ProfileManager.h"
#include "online/community/ProfileSettingsJson.h"
#include "online/community/ProfileSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

namespace online {

struct ProfileManagerInstallerSettings {
    online::ProfileBalanceSettings ProfileBalanceSettings;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProfileManagerInstallerSettings, ProfileBalanceSettings)

class ProfileManagerInstaller : public platform::di::SettingsInstaller<ProfileManagerInstallerSettings> {
public:
    ProfileManagerInstaller() : SettingsInstaller("ProfileManagerInstaller") {}
    explicit ProfileManagerInstaller(ProfileManagerInstallerSettings settings)
        : SettingsInstaller("ProfileManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        auto& container = Container();
        container.DeclareSignal<ProfileChangedSignal>();
        container.DeclareSignal<LeaderboardUpdatedSignal>();
        container.BindInstance(Settings().ProfileBalanceSettings).WhenInjectedInto<ProfileManager>();
        container.BindInterfacesAndSelfTo<ProfileManager>().AsSingle().NonLazy();
    }
};

}  // namespace online
