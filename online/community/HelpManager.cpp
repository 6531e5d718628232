/*
 * Handles both directions of clan help: lives that mates give to the player and gifts he makes to
 * them. A chat update enters at PushEnergyForHelp, which starts a backend take for each open gift;
 * a confirmed take ends in Grant, which fires the achievement and energy signals. _gifts joins the
 * two steps by message id and lives in memory only, while _settings is what gets saved. Initialize
 * belongs before other use, since it may replace _settings whole. Backend callbacks hold _alive
 * weakly and test it before they touch the manager.
 */
#include "online/community/HelpManager.h"

#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManagerJson.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

bool HelpTargetAlive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

// Seconds between the 1900 and 1970 epochs: 70 years with 17 leap days are 25567 days, times
// 86400.
constexpr double kSecondsFrom1900To1970 = 2208988800.0;

}  // namespace

HelpManager::Settings::Settings() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // At 10:15:42 UTC this stores 42, a moment near the start of 1900, so GetLastHelpTime gives a
    // huge wait that has long passed.
    LastHelpTime = static_cast<double>(now.time_since_epoch().count() % 60);
}

HelpManager::HelpManager(save::ISaveManager& saveManager, INetworkTimeManager& networkTimeManager,
                         devtools::ICheatSystem* cheatSystem, platform::signals::SignalBus& signalBus,
                         meta::IEnergyManager* energyManager, ClansManager& clansManager,
                         meta::ICoinManager* coinManager, meta::IEconomicSystem* economicSystem,
                         analytics::IGameAnalyticsGroup* gameAnalyticsGroup)
    : _saveManager(saveManager),
      _networkTimeManager(networkTimeManager),
      _cheatSystem(cheatSystem),
      _signalBus(signalBus),
      _energyManager(energyManager),
      _clansManager(clansManager),
      _coinManager(coinManager),
      _economicSystem(economicSystem),
      _gameAnalyticsGroup(gameAnalyticsGroup) {}

// Covers a manager destroyed without Dispose: replies still under way then find the flag false or
// gone.
HelpManager::~HelpManager() { *_alive = false; }

void HelpManager::Initialize() {
    // Without an active profile the record built by the Settings constructor stays in use.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        _settings = profile->GetHelpSettings<Settings>();
    }
    if (_cheatSystem != nullptr) {
        devtools::Cheat cheat;
        cheat.Id = kCheatId;
        cheat.LocalKitId = kCheatTextKey;
        // Captures a bare this, so the cheat must be unregistered before the manager goes; Dispose
        // does that.
        cheat.Actions.push_back([this](const std::any&) { _settings.LastHelpTime -= kResetSeconds; });
        _cheatSystem->RegisterCheat(std::move(cheat));
        _cheatRegistered = true;
    }
}

void HelpManager::Dispose() {
    *_alive = false;
    if (_cheatRegistered && _cheatSystem != nullptr) _cheatSystem->UnregisterCheat(kCheatId);
    _cheatRegistered = false;
}

void HelpManager::Store() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetHelpSettings<Settings>(_settings);
}

void HelpManager::HelpRequestSent() {
    _settings.LastHelpTime = _networkTimeManager.GetTotalSeconds();
    Store();
}

double HelpManager::GetLastHelpTime() const { return _networkTimeManager.GetTotalSeconds() - _settings.LastHelpTime; }

// Moves the stamp back by about 55.5 hours, so a wait of 100 seconds reads as 200100. The change
// is not stored here.
void HelpManager::ResetHelpRequest() { _settings.LastHelpTime -= kResetSeconds; }

void HelpManager::PushEnergyForHelp(const ChatMessageHelp& message) {
    if (!_clansManager.IsTeam()) return;
    const std::string id = message.Message().id;
    Gifts& gifts = _gifts[id];
    // Catches up with the takes the message reports, but only while none is under way: an update
    // may already count a take whose Grant has not run, and moving next then would skip that gift.
    // The maximum keeps an older update from moving it back.
    if (gifts.inFlight == 0) gifts.next = std::max(gifts.next, std::max(0, message.HelpTaken()));
    // Only a longer list replaces the held one, so a late, shorter update cannot remove givers
    // that Grant still has to name.
    if (message.FromUsers().size() > gifts.givers.size()) gifts.givers = message.FromUsers();
    const std::int64_t listed = static_cast<std::int64_t>(message.FromUsers().size());
    // With HelpCount 5, MaxHelpCount 4 and three givers listed, wanted is 3. If one gift is
    // already granted and nothing is under way, the loop starts two takes.
    const std::int64_t wanted =
        std::min<std::int64_t>({message.HelpCount(), _clansManager.GetSettings().MaxHelpCount, listed});
    std::weak_ptr<bool> alive = _alive;
    while (gifts.next + gifts.inFlight < wanted) {
        // Raised before the call, so that a reply arriving at once finds its take counted.
        ++gifts.inFlight;
        _clansManager.ChatRequestHelpTakeMessage(id)
            .Then([this, alive, id] {
                if (HelpTargetAlive(alive)) Grant(id);
            })
            .Catch([this, alive, id](std::exception_ptr) {
                if (!HelpTargetAlive(alive)) return;
                auto found = _gifts.find(id);
                if (found != _gifts.end() && found->second.inFlight > 0) --found->second.inFlight;
            });
    }
    Store();
}

// A reply is not tied to a particular giver: each confirmed take uses up the next one in list
// order, whichever reply comes first.
void HelpManager::Grant(const std::string& messageId) {
    auto found = _gifts.find(messageId);
    if (found == _gifts.end()) return;
    Gifts& gifts = found->second;
    if (gifts.inFlight > 0) --gifts.inFlight;
    const auto index = static_cast<std::size_t>(gifts.next);
    if (index >= gifts.givers.size()) return;
    ++gifts.next;
    const UserDescription* giver = _clansManager.GetUserOnId(gifts.givers[index]);
    _signalBus.Fire(meta::AchievementEventSignal{meta::EAchievementEventType::ReceiveTeamHelp, 1, {}});
    meta::PushEnergyToStorageSignal grant;
    // This id is not derived from the message, so it is next that keeps a gift from being granted
    // twice.
    grant.Guid = meta::NewEnergyStorageGuid();
    grant.SourceType = meta::EnergyStorage::ESourceType::User;
    grant.SourceName = giver != nullptr ? giver->name : std::string(kUnknownGiver);
    // Falls back to one life when there is no energy manager.
    grant.Count = _energyManager != nullptr ? _energyManager->EnergyPerGame() : 1;
    _signalBus.Fire(std::move(grant));
}

// Refuses the player's own request, a second gift from him, a request already at MaxHelpCount and
// one past the age limit.
bool HelpManager::CanGiveHelp(const ChatMessageHelp& message) const {
    if (!_clansManager.IsTeam()) return false;
    const std::string& me = _clansManager.MyId();
    if (message.User().id == me) return false;
    const auto& givers = message.FromUsers();
    if (std::find(givers.begin(), givers.end(), me) != givers.end()) return false;
    if (message.HelpCount() >= _clansManager.GetSettings().MaxHelpCount) return false;
    // created_at counts from 1970 and the server clock from 1900, so it is shifted before the two
    // are subtracted.
    const double created =
        std::chrono::duration<double>(message.Message().created_at.time_since_epoch()).count() + kSecondsFrom1900To1970;
    const double age = _networkTimeManager.GetTotalSeconds() - created;
    // The limit is in days and inclusive: with a limit of 2, a request exactly 172800 seconds old
    // still takes a gift.
    return age <= _clansManager.GetSettings().UnrefreshHelpMessageOlderThanDay * 86400.0;
}

Promise<void> HelpManager::GiveHelp(const ChatMessageHelp& message) {
    if (!CanGiveHelp(message)) {
        return Promise<void>::Rejected(std::runtime_error("[HelpManager] This request takes no gift from the player"));
    }
    std::weak_ptr<bool> alive = _alive;
    return _clansManager.ChatRequestHelpGiveMessage(message.Message().id, _clansManager.MyId()).Then([this, alive] {
        // With the manager gone the promise still resolves, as the gift itself was recorded; only
        // the rewards are skipped.
        if (!HelpTargetAlive(alive)) return;
        // Not waited for, and a failure is swallowed, so the statistic cannot hold back the coins.
        _clansManager.UpdateHelpStatistics().Catch([](std::exception_ptr) {});
        const std::int32_t coins =
            _economicSystem != nullptr ? _economicSystem->CurrentEconomy().ClansSettings.CoinsForHelp : 0;
        // With no economy or a reward of 0 the balance is left alone, but the report and the
        // achievement still go out.
        if (_coinManager != nullptr && coins > 0) _coinManager->Increase(coins);
        if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->SendTeamHelp(coins);
        _signalBus.Fire(meta::AchievementEventSignal{meta::EAchievementEventType::SendTeamHelp, 1, {}});
    });
}

}  // namespace online
