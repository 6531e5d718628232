#pragma once
// A chest manager over an economy, a remote chest patch, boosters, bonuses,
// A/B tests and completed levels that each test fills in, on a headless
// host with a seeded global generator. Each request's generator comes from
// `randoms`: scripted numbers when the test gives some (a pick reads them in
// order), else a seeded source.

#include "devtools/ICheatSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/remote/abtests/ABTestGeneric.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chests_test {

using core::ChestSetItemType;
using meta::ChestSet;
using meta::ChestSetContainer;
using meta::ChestSetItem;

// Next(n) answers the scripted numbers in order (each below n), then 0;
// each draw counts in `draws` (and in `counter` when given).
class ScriptedRandom final : public platform::random::IRandomSource {
public:
    // `counter` is borrowed and may be null; when given, it must outlive this source. Scripted
    // numbers should be 0 or more, since Next limits them only from above.
    explicit ScriptedRandom(std::deque<int> numbers, int* counter = nullptr)
        : _numbers(std::move(numbers)), _counter(counter) {}
    int Next(int n) override {
        // Counted before the early return, so a draw from an empty script or with n of 0 still
        // shows up in `draws`.
        ++draws;
        if (_counter != nullptr) ++*_counter;
        // An n of 0 or less takes nothing from the script; the front number waits for the next
        // valid draw.
        if (_numbers.empty() || n <= 0) return 0;
        const int value = _numbers.front();
        _numbers.pop_front();
        // A number too large for the range becomes the last valid index: a scripted 5 with Next(3)
        // gives 2.
        return value < n ? value : n - 1;
    }
    // `max` is exclusive: Range(5, 8) with a scripted 1 gives 6. An empty range returns `min`
    // without a draw, so the script does not move.
    int Range(int min, int max) override { return max <= min ? min : min + Next(max - min); }
    // The float calls return fixed values and neither use the script nor count as draws.
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
    int draws = 0;

private:
    std::deque<int> _numbers;
    int* _counter;
};

class ChestRandoms final : public meta::IChestRandomFactory {
public:
    std::unique_ptr<platform::random::IRandomSource> Create() override {
        ++created;
        // The script is copied, so each request starts again at its first number. An empty deque
        // still counts as a script and makes all draws 0; only an unset optional selects the
        // seeded source.
        if (script) return std::make_unique<ScriptedRandom>(*script);
        // The seed moves on with each request, so the first generator gets 77 and the second 78:
        // different sources, yet the same ones on each run.
        return std::make_unique<platform::random::SeededRandom>(seed++);
    }
    std::optional<std::deque<int>> script;
    std::uint64_t seed = 77;
    int created = 0;
};

class TestEconomy final : public meta::IEconomicSystem {
public:
    // Hands out the live object, not a copy, so a test can change the economy after the manager
    // exists.
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// The ad system's chest settings as a test sets them.
struct FixedAdChestSettings final : meta::IAdChestSettings {
    meta::AdChestSettings GetAdChestSettings() const override { return settings; }
    meta::AdChestSettings settings;
};

// The chest patch: a list is "available" when the test set it.
class TestRemoteChests final : public online::IRemoteChestSets {
public:
    // A list that is set but empty counts as unavailable, just like one that was not set.
    bool IsAdChestSetsAviable() const override { return ad.has_value() && !ad->empty(); }
    // An unset list falls back to the shared empty one, so the returned reference is valid either
    // way.
    const std::vector<ChestSetContainer>& GetAdChestSets() const override { return ad ? *ad : kNone; }
    bool IsSuperAdChestSetsAviable() const override { return superAd.has_value() && !superAd->empty(); }
    const std::vector<ChestSetContainer>& GetSuperAdChestSets() const override { return superAd ? *superAd : kNone; }
    bool IsLevelChestSetsAviable() const override {
        // Stricter than the ad lists: the first container must hold items too. A level list whose
        // first container is empty is unavailable even if later ones are filled.
        return level.has_value() && !level->empty() && !level->front().Items.empty();
    }
    const std::vector<ChestSetContainer>& GetLevelChestSets() const override { return level ? *level : kNone; }
    bool IsRewardForDayAviable(core::EDay day) const override {
        const auto found = days.find(day);
        return found != days.end() && !found->second.empty();
    }
    const std::vector<ChestSet>* GetRewardForDaySets(core::EDay day) const override {
        const auto found = days.find(day);
        // Null means the day has no entry. A day entered with an empty list gives a non-null
        // pointer although IsRewardForDayAviable says false.
        return found != days.end() ? &found->second : nullptr;
    }
    bool IsEventChestSetsAviable() const override { return events.has_value() && !events->empty(); }
    // There is no empty fallback here or in GetResourcesChestSet: the optional must be set, so ask
    // the matching availability method first.
    const std::vector<meta::EventChestSetContainer>& GetEventChestSets() const override { return *events; }
    bool IsResourcesChestSetAvailable() const override { return resources.has_value() && !resources->empty(); }
    const std::vector<ChestSet>& GetResourcesChestSet() const override { return *resources; }

    std::optional<std::vector<ChestSetContainer>> ad, superAd, level;
    std::map<core::EDay, std::vector<ChestSet>> days;
    std::optional<std::vector<meta::EventChestSetContainer>> events;
    std::optional<std::vector<ChestSet>> resources;

private:
    // Static, so references to it outlive the call that returned them.
    inline static const std::vector<ChestSetContainer> kNone{};
};

class TestABTests final : public online::IABTestManager {
public:
    std::shared_ptr<const online::IABTest> GetRunningTest(std::string_view id) const override {
        // The map is keyed by std::string with the default ordering, which cannot look up a
        // string_view, hence the temporary string.
        const auto found = twoOption.find(std::string(id));
        return found != twoOption.end() ? found->second : nullptr;
    }
    std::shared_ptr<const online::IMultipleTest> GetRunningMultipleTest(std::string_view id) const override {
        const auto found = multiple.find(std::string(id));
        return found != multiple.end() ? found->second : nullptr;
    }
    std::string GetSupportUrlVersionString() const override { return {}; }
    void Run() override {}

    void SetStarsChest(const std::string& option) {
        auto test = std::make_shared<online::MultipleTestGeneric>(online::ABTests::StarsChest, 0,
                                                                  std::vector<std::string>{option}, true);
        // The key has to equal the id passed to GetRunningMultipleTest. Calling this again
        // replaces the earlier option.
        multiple["StarsChest"] = test;
    }
    void SetInfinityBooster(bool enabled) {
        auto test = std::make_shared<online::ABTestGeneric>(online::ABTests::InfinityBooster, 0);
        // With false the test is still registered: GetRunningTest returns a non-null test that is
        // disabled, which differs from never calling this method.
        test->Enabled = enabled;
        twoOption["InfinityBooster"] = test;
    }
    std::map<std::string, std::shared_ptr<online::IABTest>> twoOption;
    std::map<std::string, std::shared_ptr<online::IMultipleTest>> multiple;
};

class TestCheats final : public devtools::ICheatSystem {
public:
    // Moving the cheat does not spoil its own key: std::move is only a cast, and the key is copied
    // from Id before the assignment moves the contents. A second cheat with the same Id replaces
    // the first.
    void RegisterCheat(devtools::Cheat cheat) override { cheats[cheat.Id] = std::move(cheat); }
    void UnregisterCheat(std::string_view id) override { cheats.erase(std::string(id)); }
    std::map<std::string, devtools::Cheat> cheats;
};

// A bonus manager whose bonuses exist by kind with an unlock level; it
// counts the grants.
class TestBonuses final : public meta::IBonusManager {
public:
    meta::IBonus* GetBonus(core::BonusType type) const override;
    std::vector<meta::IBonus*> GetBonuses() const override { return {}; }
    std::vector<core::BonusType> GetActiveBonusTypes() const override { return {}; }
    int GetCountBonuses() const override { return 0; }
    std::string GetBriefingIcon(core::BonusType) const override { return {}; }
    std::string GetMarketIcon(core::BonusType) const override { return {}; }
    // Grants add up by type and need no matching Add: grants of 2 and 3 leave 5, whether or not
    // GetBonus would find that type.
    void IncreaseBonusCount(core::BonusType type, int count) override { granted[type] += count; }
    void DecreaseBonusCount(core::BonusType, int) override {}
    void Add(core::BonusType type, int unlockLevel);
    std::map<core::BonusType, int> granted;

private:
    // Must stay above `_bonuses`: the bonuses are given a reference to this bus, and this order
    // destroys them first.
    platform::signals::SignalBus _bus;
    std::vector<std::unique_ptr<meta::IBonus>> _bonuses;
};

inline ChestSetItem Item(ChestSetItemType type, int count, int weight = 1) { return ChestSetItem{type, count, weight}; }
inline ChestSet Set(std::vector<ChestSetItem> items) { return ChestSet{std::move(items)}; }
inline ChestSet Coins(int count) { return Set({Item(ChestSetItemType::Coin, count)}); }

class ChestFixture : public test_support::HostFixture {
protected:
    ChestFixture();
    ~ChestFixture() override;

    // A reference into the economy the manager was built with, so edits reach it without
    // rebuilding.
    meta::ChestSetSettings& Settings() { return economy.economy.ChestSetSettings; }
    meta::ChestManager& Chests();
    // A booster of every kind (unlock level 0), and a bonus of every kind.
    void AddAllBoosters(int unlockLevel = 0);
    void AddAllBonuses(int unlockLevel = 0);
    void CompleteLevels(int count);
    bool Logged(std::string_view part) const;

    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    TestEconomy economy;
    TestRemoteChests remote;
    TestABTests abTests;
    TestCheats cheats;
    TestBonuses bonuses;
    test_support::FakeBoosterManager boosters;
    FixedAdChestSettings adSettings;
    ChestRandoms randoms;
    // Built from `saves` and `bus`, so it must be declared after them. Initialize waits for the
    // constructor body, once the signals are declared.
    level::LevelCompletedManager completed{saves, bus};
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();

private:
    // Needs `log` to exist already, and stays in place while `_chests` is destroyed, as that
    // member comes last and goes first.
    platform::log::ScopedLogHandler _logScope{log};
    std::unique_ptr<meta::ChestManager> _chests;
};

}  // namespace chests_test
