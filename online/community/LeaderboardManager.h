#pragma once
// The leaderboard medals, in their least form: AddMedal adds to the
// profile's medal count, saves at once and sends the increase as the
// backend statistic the leaderboards read. An increase the backend has not
// taken stays queued in the profile ("challenge_medal_count_queued") and
// goes with the next one. MedalIcon is the medal picture of the settings.
//
// Protocol: a single of the menu scene's context (LeaderboardManagerInstaller);
// main thread only. An answer that comes after the manager has gone is dropped.

#include "platform/di/Inject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace save {
class ISaveManager;
}

namespace online {

class BackendManager;

class LeaderboardManager {
public:
    struct Settings {
        std::string MedalIcon = "icon_medal";
    };

    using Inject = platform::di::Inject<save::ISaveManager&, BackendManager*, const Settings&>;
    LeaderboardManager(save::ISaveManager& saveManager, BackendManager* backendManager, const Settings& settings);
    ~LeaderboardManager();
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    void AddMedal(std::int32_t count);
    const std::string& MedalIcon() const { return _settings.MedalIcon; }

private:
    save::ISaveManager& _saveManager;
    BackendManager* _backendManager;
    Settings _settings;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
