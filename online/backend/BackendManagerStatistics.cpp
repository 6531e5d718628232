// BackendManager's operations on the player's name and statistics.
#include "core/logging/ELogType.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudUserExtensions.h"
#include "online/backend/clans/BrainCloudGroupExtensions.h"

#include <chrono>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using Steps = std::vector<Promise<void>>;

// The failure code AfterMedals swallows from the clan score push; a failure with another code is
// thrown on.
constexpr std::int32_t kNoClanPointDue = 40312;

using detail::EnsureAlive;
using detail::Live;

core::DateTime StatisticsNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::int64_t Milliseconds(core::DateTime time) { return time.time_since_epoch().count(); }

}  // namespace

// Both halves must hold before a clan request is sent: the requests need team_id, and a team_id
// with role NONE does not count as membership here.
bool BackendManager::InClanWithRole() const {
    const UserDescription& user = AuthDescription.userDescription;
    return !user.team_id.empty() && user.team_role != EClanRole::NONE;
}

// The server takes the name first and the local description changes after that, so a refused name
// leaves the old one in place. The clan's member record is written from the updated description,
// hence after the assignment. Outside a clan the chain goes straight on to CheckGlobalContext.
Promise<void> BackendManager::UserSetName(const std::string& name) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, name](const ClientHandle& handle) {
            EnsureAlive(alive);
            // The inner continuation runs after this one has returned, so it needs its own copy of
            // the handle; Live then asks again whether the client still exists.
            ClientHandle kept = handle;
            return BrainCloudUserExtensions::UserUpdateNamePromise(Live(handle), name)
                .Then([this, alive, name, kept]() -> Promise<void> {
                    EnsureAlive(alive);
                    UserDescription& user = AuthDescription.userDescription;
                    user.name = name;
                    if (!InClanWithRole()) return Promise<void>::Resolved();
                    return BrainCloudGroupExtensions::GroupUpdateMemberPromise(Live(kept), user.team_id, user);
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckGlobalContext();
        });
}

// Sends the passed level, then starts the follow-ups and waits for them through All. Without a
// clan that is one push, the player's score. In a clan there are four steps: the player's score,
// the member record followed by the last-active update, the group's score, and the group's
// leaderboard push.
Promise<void> BackendManager::UserPassLevel(std::int32_t level) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, level](const ClientHandle& handle) {
            EnsureAlive(alive);
            // Set before the request goes out, so it stands even if the level is refused;
            // last_level below waits for the server's answer.
            AuthDescription.userDescription.last_active_at = StatisticsNow();
            ClientHandle kept = handle;
            return BrainCloudUserExtensions::UserPassLevelPromise(Live(handle), level)
                .Then([this, alive, level, kept]() -> Promise<void> {
                    EnsureAlive(alive);
                    UserDescription& user = AuthDescription.userDescription;
                    user.last_level = level;
                    Steps steps{LeaderBoardPlayerPushScore()};
                    if (InClanWithRole()) {
                        BackendClient& client = Live(kept);
                        // The last-active update writes the member record again: sent
                        // only once this write is in, so the newer one lands last.
                        steps.push_back(
                            BrainCloudGroupExtensions::GroupUpdateMemberPromise(client, user.team_id, user)
                                .Then([this, alive]() -> Promise<void> {
                                    EnsureAlive(alive);
                                    return UserUpdateLastActive();
                                }));
                        steps.push_back(BrainCloudGroupExtensions::GroupUpdateScorePromise(client, user.team_id));
                        steps.push_back(LeaderBoardGroupPushScore());
                    }
                    return platform::promise::All(steps);
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

// The follow-ups of a medal change: the player's score and the clan's copy.
Promise<void> BackendManager::AfterMedals() {
    // Called by UserIncMedal and UserSetMedal from their continuations, after EnsureAlive and
    // after medal_count is set, as the member record is made from the description as it is now. It
    // gets no handle from them, so it asks Client() itself and checks for null.
    UserDescription& user = AuthDescription.userDescription;
    Steps steps{LeaderBoardPlayerPushScore()};
    if (InClanWithRole()) {
        BackendClient* client = Client();
        if (client == nullptr) throw std::runtime_error("The backend client is gone");
        steps.push_back(BrainCloudGroupExtensions::GroupUpdateMemberPromise(*client, user.team_id, user));
        // The server grants a clan point only for a level newly passed; its
        // refusal here means no point is due, not that the change failed
        // (the medals are already counted: failing would have the caller
        // send them again).
        steps.push_back(LeaderBoardGroupPushScore().Catch([](std::exception_ptr error) {
            // Rethrowing is how the stored exception's type is found. With code 40312 the handler
            // returns normally and the step counts as done; another code, or an exception of
            // another type, leaves the handler and fails the step.
            try {
                std::rethrow_exception(error);
            } catch (const BrainCloudFailureException& failure) {
                if (failure.Code != kNoClanPointDue) throw;
            }
        }));
    }
    return platform::promise::All(steps);
}

// The two numbers go to different places: the server gets the increase, the local description the
// total. With 10 medals and 3 more the call is UserIncMedal(13, 3): 3 is sent, and medal_count
// becomes 13 once the server has accepted it.
Promise<void> BackendManager::UserIncMedal(std::int32_t medals, std::int32_t increase) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, medals, increase](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudUserExtensions::UserIncMedalPromise(Live(handle), increase)
                .Then([this, alive, medals]() -> Promise<void> {
                    EnsureAlive(alive);
                    // The caller's new total, not the old count plus the increase.
                    AuthDescription.userDescription.medal_count = medals;
                    return AfterMedals();
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

// Sends the total itself, where UserIncMedal sends the difference; the local count again follows
// the server's answer.
Promise<void> BackendManager::UserSetMedal(std::int32_t medals) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, medals](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudUserExtensions::UserSetMedalPromise(Live(handle), medals)
                .Then([this, alive, medals]() -> Promise<void> {
                    EnsureAlive(alive);
                    AuthDescription.userDescription.medal_count = medals;
                    return AfterMedals();
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

// The count is raised locally by one, not taken from the caller, and only after the server's
// answer; a failed request leaves help_count alone. The clan's member record then carries the
// raised count.
Promise<void> BackendManager::UserUpdateHelpStatistics() {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            return BrainCloudUserExtensions::UserAddHelpPromise(Live(handle))
                .Then([this, alive, kept]() -> Promise<void> {
                    EnsureAlive(alive);
                    UserDescription& user = AuthDescription.userDescription;
                    ++user.help_count;
                    if (!InClanWithRole()) return Promise<void>::Resolved();
                    return BrainCloudGroupExtensions::GroupUpdateMemberPromise(Live(kept), user.team_id, user);
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

// Both writes carry the same time, as last_active_at is set before either is made. UserPassLevel
// calls this after its own member write.
Promise<void> BackendManager::UserUpdateLastActive() {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise.Then([this, alive](const ClientHandle& handle) {
        EnsureAlive(alive);
        BackendClient& client = Live(handle);
        UserDescription& user = AuthDescription.userDescription;
        user.last_active_at = StatisticsNow();
        Steps steps{BrainCloudUserExtensions::UserUpdateLastActivePromise(client, Milliseconds(user.last_active_at))};
        if (InClanWithRole()) {
            steps.push_back(BrainCloudGroupExtensions::GroupUpdateMemberPromise(client, user.team_id, user));
        }
        return platform::promise::All(steps);
    });
}

void BackendManager::StartUserUpdateLastActive() {
    std::weak_ptr<bool> alive = _alive;
    UserUpdateLastActive().Catch([this, alive](std::exception_ptr error) {
        // The flag is tested here instead of calling EnsureAlive: this handler ends the chain, so
        // a throw would have nobody to take it, and LogDropped may be used only while the facade
        // lives.
        auto flag = alive.lock();
        if (flag && *flag) LogDropped("[BackendManager] Last active update failed ", error);
    });
}

// Turns the level's shared signal into the save manager's plain one, so both kinds take the same
// path; an empty pointer is ignored.
void BackendManager::OnLevelProgress(const level::LevelProgressSignalPtr& signal) {
    if (signal) OnSaveLevelProgress(save::LevelProgressSignal{signal->LevelNumber});
}

void BackendManager::OnSaveLevelProgress(const save::LevelProgressSignal& signal) {
    // Nobody waits for it: a level won while the gate waits ends with the
    // next state change, which is no failure.
    std::weak_ptr<bool> alive = _alive;
    UserPassLevel(signal.LevelNumber).Catch([this, alive](std::exception_ptr error) {
        auto flag = alive.lock();
        if (flag && *flag) LogDropped("[BackendManager] Level progress not sent ", error);
    });
}

}  // namespace online
