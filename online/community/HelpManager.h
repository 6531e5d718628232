#pragma once
// The player's help requests and the lives his clan mates give him.
//
// Protocol (main thread; the container calls Initialize and Dispose):
// - Initialize reads the saved record ("help_settings") and registers the
//   "help_reset_time" cheat; Dispose removes it. The record is read once.
// - HelpRequestSent stamps the server clock's seconds now; GetLastHelpTime
//   is the seconds since. The record is stored without a save request.
// - PushEnergyForHelp takes the player's own request as a chat update
//   brings it: for each gift beyond those taken (at most MaxHelpCount, and
//   never past the givers listed) it asks the backend to count the take,
//   and only once the backend did grants one game's lives to the life
//   storage, named after the giver ("Teammate" for one no longer in the
//   clan). Each gift of a request is granted once: takes under way count,
//   an update that comes before a take was counted grants nothing more, a
//   failed take is asked again with the next update.
// - GiveHelp gives one gift to a mate's request that may take one
//   (CanGiveHelp); the coins, the statistic and the reports follow only once
//   the backend recorded the gift.

#include "analytics/IGameAnalyticsGroup.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "save/ISaveManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace online {

class ClansManager;

class HelpManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct Settings {
        // The last request, in seconds on the server clock (since 1900).
        double LastHelpTime = 0;
        // A new record: the seconds field of the current UTC time, so a
        // player without one may ask at once.
        Settings();
    };

    static constexpr double kResetSeconds = 200000.0;
    static constexpr const char* kCheatId = "help_reset_time";
    static constexpr const char* kCheatTextKey = "ui.windows.dev_menu.cheat.help.reset_time";
    static constexpr const char* kUnknownGiver = "Teammate";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, INetworkTimeManager&, devtools::ICheatSystem*,
                                        platform::signals::SignalBus&, meta::IEnergyManager*, ClansManager&,
                                        meta::ICoinManager*, meta::IEconomicSystem*, analytics::IGameAnalyticsGroup*>;
    HelpManager(save::ISaveManager& saveManager, INetworkTimeManager& networkTimeManager,
                devtools::ICheatSystem* cheatSystem, platform::signals::SignalBus& signalBus,
                meta::IEnergyManager* energyManager, ClansManager& clansManager,
                meta::ICoinManager* coinManager = nullptr, meta::IEconomicSystem* economicSystem = nullptr,
                analytics::IGameAnalyticsGroup* gameAnalyticsGroup = nullptr);
    ~HelpManager() override;
    HelpManager(const HelpManager&) = delete;
    HelpManager& operator=(const HelpManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    void HelpRequestSent();
    double GetLastHelpTime() const;
    void ResetHelpRequest();
    void PushEnergyForHelp(const ChatMessageHelp& message);
    // A mate's request that is young enough, has room and was not given by
    // the player yet.
    bool CanGiveHelp(const ChatMessageHelp& message) const;
    platform::promise::Promise<void> GiveHelp(const ChatMessageHelp& message);

    const Settings& GetSettings() const { return _settings; }

private:
    struct Gifts {
        std::int32_t next = 0;
        std::int32_t inFlight = 0;
        std::vector<std::string> givers;
    };

    void Grant(const std::string& messageId);
    void Store();

    save::ISaveManager& _saveManager;
    INetworkTimeManager& _networkTimeManager;
    devtools::ICheatSystem* _cheatSystem;
    platform::signals::SignalBus& _signalBus;
    meta::IEnergyManager* _energyManager;
    ClansManager& _clansManager;
    meta::ICoinManager* _coinManager;
    meta::IEconomicSystem* _economicSystem;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup;
    Settings _settings;
    std::map<std::string, Gifts, std::less<>> _gifts;
    bool _cheatRegistered = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
