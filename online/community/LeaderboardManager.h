#pragma once
// The leaderboards and the player's medals. AddMedal adds to the profile's
// total ("challenge_medal_count") at once and queues the increase
// ("challenge_medal_count_queued") until the backend confirms it. One medal
// sending runs at a time (an increase, or the set of a profile change): what
// is added meanwhile goes with the next one, started when the running one
// ends, and a confirmation takes off the queue exactly what it sent. A
// profile change merges the saved total with the backend's count and sets
// it. The boards of the world and of the player's country are loaded on
// demand; the scope the leaderboard screens show is held here (World at
// start, not saved).
//
// Protocol: a single of the project context (ClansManagerInstaller), made
// when the context is built; with a signed-in backend the construction
// sends what is still queued. Initialize subscribes to ProfileChangedSignal,
// Dispose unsubscribes; a confirmation after Dispose still updates the queue
// and fires MedalUpdatedSignal only, and starts no further sending. Main
// thread only; the promises settle there.

#include "online/backend/records/FriendDescription.h"
#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace online {

class BackendManager;
class ISocialSystem;
class ProfileManager;
struct ProfileChangedSignal;

enum class ELeaderboardType : int { World = 0, Country = 1 };

class LeaderboardManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct Settings {
        std::int32_t UnlockLevel = 50;
        std::string MedalIcon = "icon_medal";
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const Settings&, platform::signals::SignalBus&, save::ISaveManager&,
                                        BackendManager*, ProfileManager*, std::vector<ISocialSystem*>>;
    LeaderboardManager(const Settings& settings, platform::signals::SignalBus& signalBus,
                       save::ISaveManager& saveManager, BackendManager* backendManager, ProfileManager* profileManager,
                       std::vector<ISocialSystem*> socialSystems);
    ~LeaderboardManager() override;
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    void AddMedal(std::int32_t count);
    const std::string& MedalIcon() const { return _settings.MedalIcon; }
    std::int32_t GetUnlockLevel() const { return _settings.UnlockLevel; }
    std::string GetCountryCode() const;

    void SetLeaderboardType(ELeaderboardType type);
    ELeaderboardType GetLeaderboardType() const { return _type; }

    platform::promise::Promise<LeaderBoardPlayerDescription> GetLeaderUserForWorld();
    platform::promise::Promise<LeaderBoardPlayerDescription> GetLeaderUserForCountry();
    platform::promise::Promise<LeaderBoardPlayerDescription> GetMyScoreForWorld();
    platform::promise::Promise<LeaderBoardPlayerDescription> GetMyScoreForCountry();
    platform::promise::Promise<LeaderBoardGroupDescription> GetLeaderTeamForWorld();
    platform::promise::Promise<LeaderBoardGroupDescription> GetLeaderTeamForCountry();
    // The board of the social-network friends who play, by their ids.
    platform::promise::Promise<LeaderBoardPlayerDescription> GetLeaderUserForFacebook(
        const std::vector<std::string>& facebookIds);

private:
    void OnProfileChanged(const ProfileChangedSignal&);
    // The sendings: each reads the save when it starts.
    void StartIncrease();
    void StartSet();
    void StartDue();
    void OnIncreaseConfirmed(std::int32_t total, std::int32_t sent);
    void OnSetConfirmed(std::int32_t sent);
    void OnSendingFailed(const std::exception_ptr& error);
    // Takes `sent` off the queue, keeping what was added since.
    void TakeOffQueue(std::int32_t sent);
    template <class OnConfirmed>
    void Follow(platform::promise::Promise<void> sending, OnConfirmed onConfirmed);

    Settings _settings;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    BackendManager* _backendManager;
    ProfileManager* _profileManager;
    ISocialSystem* _googlePlay = nullptr;
    ELeaderboardType _type = ELeaderboardType::World;
    bool _subscribed = false;
    bool _disposed = false;
    bool _sending = false;      // a medal sending runs
    bool _increaseDue = false;  // medals were added while it ran
    bool _setDue = false;       // the profile changed while it ran
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
