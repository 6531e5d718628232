#pragma once
// The player's pre-level boosters for the whole run: stock and infinite time
// of each type (profile key "boosters") and one booster object per active
// type (QuickResources, ProductionVan, FireworksStrikeBooster).
//
// Protocol: Initialize loads (and again after a save reload, an A/B-test
// change or a level-group change; Reset does it and announces the count)
// and marks itself initialised. A load takes the saved array (counts and
// times brought into range, StartPack stock moved to ProductionVan) or the
// group's defaults, writes it back, makes the boosters and takes the time
// passed on the server clock off their infinite time. Every change of stock
// or time, going to the background and Dispose save the loaded boosters.
// Tick runs their infinite time. On the change from LevelLoading to
// BoosterApplying it applies every unlocked non-promo booster of the coming
// level (the profile's current level + 1) and announces each promo one;
// leaving BoosterApplying (or the level settings changing) deselects all.
// Its three developer cheats (more infinite time, more stock, a reset) are
// registered at Initialize and removed at Dispose.

#include "meta/economy/IBoosterManager.h"
#include "meta/economy/boosters/BoosterGroupTable.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace core {
class LogSystem;
}
namespace online {
class INetworkTimeManager;
}
namespace devtools {
class ICheatSystem;
}

namespace meta {

class Booster;
class BoosterPromoHandler;

// The most of one booster a player holds; larger values stop there.
inline constexpr int kBoosterStockLimit = 999999;

class BoosterManager final : public IBoosterManager,
                             public platform::di::IInitializable,
                             public platform::di::ITickable,
                             public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IBoosterManager, platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, const BoosterGroupTable&, BoosterPromoHandler&,
                                        save::ISaveManager*, online::INetworkTimeManager*, core::LogSystem*,
                                        devtools::ICheatSystem*, analytics::IGameAnalyticsGroup*>;

    BoosterManager(platform::signals::SignalBus& bus, const BoosterGroupTable& table, BoosterPromoHandler& promo,
                   save::ISaveManager* saveManager = nullptr, online::INetworkTimeManager* clock = nullptr,
                   core::LogSystem* log = nullptr, devtools::ICheatSystem* cheats = nullptr,
                   analytics::IGameAnalyticsGroup* analytics = nullptr);
    ~BoosterManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    IBooster* GetBooster(core::BoosterType type) const override;
    std::vector<IBooster*> GetBonuses() const override;
    std::vector<IBooster*> GetActiveBoosters() const override;
    int GetBoosterCount(core::BoosterType type) const override;
    int GetCountBoosters() const override;
    core::BoosterType GetRandomBooster(int level) const override;
    void IncreaseBoosterCount(core::BoosterType type, int count) override;
    void SetBoosterCount(core::BoosterType type, int count) override;
    void DecreaseBoosterCount(core::BoosterType type, int count) override;
    void IncreaseBoosterInfinityTime(core::BoosterType type, float hours) override;
    void SetBoosterInfinityTime(core::BoosterType type, float seconds) override;
    std::string GetBriefingIcon(core::BoosterType type) const override;
    std::string GetMarketIcon(core::BoosterType type) const override;
    void CopyMarketIcon(core::BoosterType type, std::string& icon) const override;
    void Reset();
    bool IsInitialized() const { return _initialized; }

private:
    void LoadLastState();
    void SaveCurrentState();
    void ApplyBoosters();
    void Deselect();
    double Now() const;
    bool IsActive(core::BoosterType type) const;
    void LogNotFound(const char* verb, core::BoosterType type, int count) const;
    void RegisterCheats();

    platform::signals::SignalBus& _bus;
    const BoosterGroupTable& _table;
    BoosterPromoHandler& _promo;
    save::ISaveManager* _saveManager;
    online::INetworkTimeManager* _clock;
    core::LogSystem* _log;
    devtools::ICheatSystem* _cheats;
    analytics::IGameAnalyticsGroup* _analytics;
    std::vector<std::pair<core::BoosterType, std::unique_ptr<Booster>>> _boosters;
    std::vector<core::BoosterType> _activeTypes;
    bool _initialized = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace meta
