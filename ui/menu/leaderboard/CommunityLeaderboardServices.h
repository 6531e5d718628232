#pragma once
// The leaderboard page's services as the game has them: the leaderboard
// service, the clan service and the social network's log-in. A service
// that is not bound answers as if nothing were there: unlock level 0, the
// World scope, boards and clans rejected with "... is not available", not
// logged in.

#include "platform/di/Inject.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"

namespace online {
class ClansManager;
class FacebookSDK;
}  // namespace online

namespace ui {

class CommunityLeaderboardServices final : public ILeaderboardServices {
public:
    using Inject = platform::di::Inject<online::LeaderboardManager*, online::ClansManager*, online::FacebookSDK*>;
    CommunityLeaderboardServices(online::LeaderboardManager* leaderboardManager, online::ClansManager* clansManager,
                                 online::FacebookSDK* facebookSdk)
        : _leaderboardManager(leaderboardManager), _clansManager(clansManager), _facebookSdk(facebookSdk) {}

    std::int32_t GetUnlockLevel() const override;
    std::string GetCountryCode() const override;
    online::ELeaderboardType GetLeaderboardType() const override;
    void SetLeaderboardType(online::ELeaderboardType type) override;

    platform::promise::Promise<online::LeaderBoardPlayerDescription> GetLeaderUserForWorld() override;
    platform::promise::Promise<online::LeaderBoardPlayerDescription> GetLeaderUserForCountry() override;
    platform::promise::Promise<online::LeaderBoardPlayerDescription> GetMyScoreForWorld() override;
    platform::promise::Promise<online::LeaderBoardPlayerDescription> GetMyScoreForCountry() override;
    platform::promise::Promise<online::LeaderBoardGroupDescription> GetLeaderTeamForWorld() override;
    platform::promise::Promise<online::LeaderBoardGroupDescription> GetLeaderTeamForCountry() override;

    platform::promise::Promise<online::TeamDescription> GetTeamById(const std::string& teamId) override;
    bool IsFacebookLogged() const override;

private:
    online::LeaderboardManager* _leaderboardManager;
    online::ClansManager* _clansManager;
    online::FacebookSDK* _facebookSdk;
};

}  // namespace ui
