#pragma once
// The clan service's installer asset (content/settings/ClansManagerInstaller.json):
// declares ClanUpdatedSignal, TeamUpdatedSignal, WaitingTeamUpdatedSignal and
// TeamLeftSignal, binds its Settings for the clan service only, then
// ClansManager and HelpManager, then its LeaderboardSettings for the
// leaderboard service only and LeaderboardManager, each once under its type
// and interfaces, made when the context is built. The context binds the
// backend facade, the network state, the save, the server clock and the
// shared runner (and, for the leaderboards, the profile and the social
// log-ins).

#include "online/community/ClansManager.h"
#include "online/community/LeaderboardManager.h"
#include "platform/di/SettingsInstaller.h"

namespace online {

struct ClansManagerInstallerSettings {
    ClansManager::Settings Settings;
    LeaderboardManager::Settings LeaderboardSettings;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ClansManager::Settings, AllowedCharactersMask, ChatMask, MaxHelpCount, MaxMemberCount,
                                  MinClanOrUserNameLength, RefreshTeamListTimeout, RequestHelpTime,
                                  UnrefreshHelpMessageOlderThanDay, UnlockLevel)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LeaderboardManager::Settings, UnlockLevel, MedalIcon)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ClansManagerInstallerSettings, Settings, LeaderboardSettings)

class ClansManagerInstaller : public platform::di::SettingsInstaller<ClansManagerInstallerSettings> {
public:
    ClansManagerInstaller();
    explicit ClansManagerInstaller(ClansManagerInstallerSettings settings);
    void InstallBindings() override;
};

}  // namespace online
