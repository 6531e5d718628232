#pragma once
// What is inside every chest, when the level chests fall due, the chests'
// thresholds and capacities, and the grant of a chest's booster and bonus
// items. The manager keeps no state: every call reads the current economy's
// ChestSetSettings afresh (a change of economy group takes effect at once),
// the remote chest patch where it supplies the list in question, and the
// profile. Each drawing request takes one generator from the random factory
// for all its picks and redraws; placeholder kinds are resolved with the
// host's shared generator. Requests return copies of the designer's items;
// only ApplyChest grants anything (boosters, bonuses), the windows grant the
// rest. Damaged designer data (no cycle sets, an overridden level without
// its container, LevelCompleteCount below 1, no event container) gives the
// filler chest with an error line, never a fault.
//
// Protocol: one project-wide instance made when its container is built
// (ChestManagerInstaller); the cheats are registered at construction and
// removed on Dispose. Main thread only.

#include "core/enums/EChestType.h"
#include "core/enums/EDay.h"
#include "meta/rewards/chests/ChestSetSettings.h"
#include "meta/rewards/chests/IChestManager.h"
#include "meta/rewards/chests/LevelChestSet.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::random {
class IRandomSource;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save
namespace online {
class IRemoteChestSets;
class IABTestManager;
}  // namespace online
namespace level {
class LevelCompletedManager;
}
namespace devtools {
class ICheatSystem;
}

namespace meta {

class IBonusManager;
class IBoosterManager;
class IEconomicSystem;
class IAdChestSettings;
class IChestRandomFactory;
class CrossPromoButtonManager;
class IEvent;

class ChestManager final : public IChestManager, public platform::di::IDisposable {
public:
    using EChestType = core::EChestType;
    static constexpr int kRepairCoins = 15;
    static constexpr int kFillerCoins = 30;
    static constexpr int kConsolationCoins = 10;
    static constexpr int kRedraws = 100;
    static constexpr const char* kWinChestIncreaseSerialNumberCheat = "win_chest_increase_serial_number";
    static constexpr const char* kWinChestSetItemsCountCheat = "win_chest_set_items_count";

    using Interfaces = platform::di::Interfaces<IChestManager, platform::di::IDisposable>;
    using Inject = platform::di::Inject<IBonusManager*, IBoosterManager*, save::ISaveManager&, online::IRemoteChestSets*,
                                        level::LevelCompletedManager*, online::IABTestManager*, IAdChestSettings*,
                                        IEconomicSystem&, devtools::ICheatSystem*, platform::signals::SignalBus&,
                                        CrossPromoButtonManager*, IChestRandomFactory*>;
    ChestManager(IBonusManager* bonusManager, IBoosterManager* boosterManager, save::ISaveManager& saveManager,
                 online::IRemoteChestSets* remoteSettingsManager, level::LevelCompletedManager* levelCompletedManager,
                 online::IABTestManager* abTestManager, IAdChestSettings* adSystem, IEconomicSystem& economicSystem,
                 devtools::ICheatSystem* cheatSystem, platform::signals::SignalBus& signalBus,
                 CrossPromoButtonManager* crossPromoButtonManager, IChestRandomFactory* randomFactory);
    ~ChestManager() override;
    ChestManager(const ChestManager&) = delete;
    ChestManager& operator=(const ChestManager&) = delete;

    void Dispose() override;

    // ---- contents ----
    std::vector<ChestSetItem> GetAdChest(int number);
    std::vector<ChestSetItem> GetStarChest(int number);
    std::vector<ChestSetItem> GetSuperAdChest(int number);
    LevelChestSet GetLevelChest(int level);
    std::vector<ChestSetItem> GetDailyReward(core::EDay day);
    std::vector<ChestSetItem> GetChallengeChest();
    std::vector<ChestSetItem> GetEventReward(const IEvent& event);
    std::vector<ChestSetItem> GetEventConsolation(const IEvent& event);
    std::vector<ChestSetItem> GetPromoChest();
    std::vector<ChestSetItem> GetResourcesReward(int number) override;
    bool IsValid(const ChestSetItem& item) const;
    bool ValidateItems(const std::vector<ChestSetItem>& items) const;
    std::vector<ChestSetItem> GetChestItemsCopy(const std::vector<ChestSetItem>& items) const;
    ChestSetItem GetRandomBooster(const ChestSetItem& item) const;
    ChestSetItem GetRandomBonus(const ChestSetItem& item) const;
    // The resources-chest sets of the running "StarsChest" variant; nullptr for none.
    const std::vector<ChestSet>* GetABTestStarsChest() const;
    std::vector<ChestSetItem> GetABTestStarsChestItem(const std::vector<ChestSet>& sets, int number) const;

    // ---- level-chest schedule ----
    int GetLevelCompleteCount() const;
    const std::vector<std::int32_t>& GetLevelChestOverridedLevels() const;
    int GetLastOpenedLevelChest() const;
    int GetLevelChestNextAvailableLevel(int currentLevel) const;
    bool IsLevelChestAvailable(int currentLevel, int maxLevel) const;
    std::vector<int> GetLevelChestLevels(int count) const;

    // ---- thresholds and capacities ----
    int GetAdChestMinimumLevel() const;
    int GetAdChestIntervalInSeconds() const;
    int GetSuperAdChestCount() const;
    bool GetSuperAdChestEnabled() const;
    int GetSuperAdChestShowLevel() const;
    int GetResourcesChestThreshold(int number) const override;
    int GetWinStarChestCapacity() const;
    const std::vector<std::int32_t>& GetWinStarChestStarCapacities(int levelIndex) const;
    int GetWinStarChestStarCapacity(int levelIndex, int starIndex) const override;

    // ---- grants and analytics ----
    void ApplyChest(const std::vector<ChestSetItem>& items, EChestType chestType) override;
    analytics::AnalyticsItemMap ConvertIntoAnalyticItems(
        const std::vector<ChestSetItem>& items) const override;

private:
    const ChestSetSettings& Settings() const;
    save::ISaveStorage* Profile() const;
    int CurrentLevel() const;
    std::unique_ptr<platform::random::IRandomSource> NewRandom() const;
    // Pipeline steps: one item per set; redraws until valid (at most 100);
    // copy and resolve; repair; filler.
    std::vector<ChestSetItem> Draw(const std::vector<ChestSet>& sets, platform::random::IRandomSource& random) const;
    std::vector<ChestSetItem> DrawValid(const std::vector<ChestSet>& sets, platform::random::IRandomSource& random) const;
    void Repair(std::vector<ChestSetItem>& items) const;
    static void Fill(std::vector<ChestSetItem>& items, int count = 1);
    std::vector<ChestSetItem> Finish(const std::vector<ChestSetItem>& drawn) const;
    // The event's container (custom, its id, "default"); nullptr for none.
    std::unique_ptr<EventChestSetContainer> EventContainer(const IEvent& event) const;
    void RegisterCheats();

    IBonusManager* _bonusManager;
    IBoosterManager* _boosterManager;
    save::ISaveManager& _saveManager;
    online::IRemoteChestSets* _remoteSettingsManager;
    level::LevelCompletedManager* _levelCompletedManager;
    online::IABTestManager* _abTestManager;
    IAdChestSettings* _adSystem;
    IEconomicSystem& _economicSystem;
    devtools::ICheatSystem* _cheatSystem;
    platform::signals::SignalBus& _signalBus;
    CrossPromoButtonManager* _crossPromoButtonManager;
    IChestRandomFactory* _randomFactory;
    std::unique_ptr<IChestRandomFactory> _ownRandomFactory;
    bool _cheatsRegistered = false;
};

}  // namespace meta
