#pragma once
// What the leaderboard page asks of the community services, under the names
// those services give it: the leaderboard service's unlock level, country,
// scope and boards (online::LeaderboardManager), a clan by id
// (online::ClansManager::GetTeamById) and whether the player is logged in
// to the social network (online::FacebookSDK's IsLogged). The game answers
// through CommunityLeaderboardServices; the page's tests script the answers.
//
// Protocol: main thread only; the promises settle there.

#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "online/backend/records/TeamDescription.h"
#include "online/community/LeaderboardManager.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <string>

namespace ui {

class ILeaderboardServices {
public:
    virtual ~ILeaderboardServices() = default;

    virtual std::int32_t GetUnlockLevel() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual online::ELeaderboardType GetLeaderboardType() const = 0;
    // Fires LeaderboardUpdatedSignal (the boards reload on it).
    virtual void SetLeaderboardType(online::ELeaderboardType type) = 0;

    virtual platform::promise::Promise<online::LeaderBoardPlayerDescription> GetLeaderUserForWorld() = 0;
    virtual platform::promise::Promise<online::LeaderBoardPlayerDescription> GetLeaderUserForCountry() = 0;
    virtual platform::promise::Promise<online::LeaderBoardPlayerDescription> GetMyScoreForWorld() = 0;
    virtual platform::promise::Promise<online::LeaderBoardPlayerDescription> GetMyScoreForCountry() = 0;
    virtual platform::promise::Promise<online::LeaderBoardGroupDescription> GetLeaderTeamForWorld() = 0;
    virtual platform::promise::Promise<online::LeaderBoardGroupDescription> GetLeaderTeamForCountry() = 0;

    virtual platform::promise::Promise<online::TeamDescription> GetTeamById(const std::string& teamId) = 0;
    virtual bool IsFacebookLogged() const = 0;
};

}  // namespace ui
