#pragma once
// The social log-ins' installer asset (content/settings/SocialSystemInstaller.json):
// declares FacebookLoginChangedSignal and SocialSystemLoginChangedSignal,
// binds the two SDKs (over the local stand-ins of server/social), then
// FacebookSDK and GooglePlaySystem, each once under its interfaces and its
// own type, made when the context is built; the games service's leaderboard
// id goes to GooglePlaySystem only. Both systems are ISocialSystem bindings
// in that order, so an injected std::vector<ISocialSystem*> (or
// All<ISocialSystem>) is the list: Facebook first, Google Play second.
//
// Beyond the leaderboard ids: "ServerUrl", the address of the services'
// stand-ins (empty: the backend client's server, one program here), and
// "EditorSimulation", which in developer builds makes the log-ins the
// editor's simulated ones (keys E and C of the keyboard).

#include "online/community/SocialSignals.h"
#include "platform/di/SettingsInstaller.h"

#include <string>

namespace online {

struct SocialSystemInstallerSettings {
    std::string GooglePlayLeaderBoardId;
    std::string GameCenterLeaderBoardId;
    std::string SteamLeaderBoardId;
    std::string ServerUrl;
    bool EditorSimulation = false;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(SocialSystemInstallerSettings, GooglePlayLeaderBoardId, GameCenterLeaderBoardId,
                                  SteamLeaderBoardId, ServerUrl, EditorSimulation)

class SocialSystemInstaller : public platform::di::SettingsInstaller<SocialSystemInstallerSettings> {
public:
    SocialSystemInstaller() : SettingsInstaller("SocialSystemInstaller") {}
    explicit SocialSystemInstaller(SocialSystemInstallerSettings settings)
        : SettingsInstaller("SocialSystemInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace online
