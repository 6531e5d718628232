/*
 * Forwards the page's questions to three services held as plain pointers, each of which may be
 * null. Every method tests its own pointer before the call, so one unbound service leaves the
 * others working. Plain getters fall back to a neutral value, while methods returning a promise
 * hand back one already rejected, so callers meet the absence in their usual failure path and not
 * as a null dereference.
 */
#include "ui/menu/leaderboard/CommunityLeaderboardServices.h"

#include "online/community/ClansManager.h"
#include "online/community/social/FacebookSDK.h"

#include <stdexcept>

namespace ui {

namespace {

using platform::promise::Promise;

// Builds the rejected promise without throwing, so nothing unwinds through the caller. The text is
// composed at once: "ClansManager" gives "ClansManager is not available". T must be named at the
// call, since no argument lets the compiler deduce it.
template <class T>
Promise<T> Missing(const char* what) {
    return Promise<T>::Rejected(std::make_exception_ptr(std::runtime_error(std::string(what) + " is not available")));
}

}  // namespace

// The fallback 0 keeps the boards open: leaderboard::IsLocked tests level < unlock level, and with
// a player at level 0 that is 0 < 0, which is false.
std::int32_t CommunityLeaderboardServices::GetUnlockLevel() const {
    return _leaderboardManager != nullptr ? _leaderboardManager->GetUnlockLevel() : 0;
}

std::string CommunityLeaderboardServices::GetCountryCode() const {
    return _leaderboardManager != nullptr ? _leaderboardManager->GetCountryCode() : std::string();
}

online::ELeaderboardType CommunityLeaderboardServices::GetLeaderboardType() const {
    return _leaderboardManager != nullptr ? _leaderboardManager->GetLeaderboardType() : online::ELeaderboardType::World;
}

// Without the service the choice is dropped, and GetLeaderboardType goes on answering World.
void CommunityLeaderboardServices::SetLeaderboardType(online::ELeaderboardType type) {
    if (_leaderboardManager != nullptr) _leaderboardManager->SetLeaderboardType(type);
}

Promise<online::LeaderBoardPlayerDescription> CommunityLeaderboardServices::GetLeaderUserForWorld() {
    if (_leaderboardManager == nullptr) return Missing<online::LeaderBoardPlayerDescription>("LeaderboardManager");
    return _leaderboardManager->GetLeaderUserForWorld();
}

Promise<online::LeaderBoardPlayerDescription> CommunityLeaderboardServices::GetLeaderUserForCountry() {
    if (_leaderboardManager == nullptr) return Missing<online::LeaderBoardPlayerDescription>("LeaderboardManager");
    return _leaderboardManager->GetLeaderUserForCountry();
}

Promise<online::LeaderBoardPlayerDescription> CommunityLeaderboardServices::GetMyScoreForWorld() {
    if (_leaderboardManager == nullptr) return Missing<online::LeaderBoardPlayerDescription>("LeaderboardManager");
    return _leaderboardManager->GetMyScoreForWorld();
}

Promise<online::LeaderBoardPlayerDescription> CommunityLeaderboardServices::GetMyScoreForCountry() {
    if (_leaderboardManager == nullptr) return Missing<online::LeaderBoardPlayerDescription>("LeaderboardManager");
    return _leaderboardManager->GetMyScoreForCountry();
}

Promise<online::LeaderBoardGroupDescription> CommunityLeaderboardServices::GetLeaderTeamForWorld() {
    if (_leaderboardManager == nullptr) return Missing<online::LeaderBoardGroupDescription>("LeaderboardManager");
    return _leaderboardManager->GetLeaderTeamForWorld();
}

Promise<online::LeaderBoardGroupDescription> CommunityLeaderboardServices::GetLeaderTeamForCountry() {
    if (_leaderboardManager == nullptr) return Missing<online::LeaderBoardGroupDescription>("LeaderboardManager");
    return _leaderboardManager->GetLeaderTeamForCountry();
}

// Depends on the clan service alone, so a clan can be looked up even when the leaderboard service
// is null.
Promise<online::TeamDescription> CommunityLeaderboardServices::GetTeamById(const std::string& teamId) {
    if (_clansManager == nullptr) return Missing<online::TeamDescription>("ClansManager");
    return _clansManager->GetTeamById(teamId);
}

// The null test must stay on the left: && stops there and skips the call.
bool CommunityLeaderboardServices::IsFacebookLogged() const { return _facebookSdk != nullptr && _facebookSdk->IsLogged(); }

}  // namespace ui
