// The booster stock, the infinite time and the application at level start
// of the project-wide booster manager, through frames of the headless host.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "tests/support/AnalyticsWire.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/store/AdSignal.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "devtools/ICheatSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "tests/meta/EconomyFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace meta_test {
namespace {

using core::BoosterType;
using meta::BoosterPlayerSettings;

// Tests move `now` by hand; frames do not advance it. That keeps time that passes between two
// loads apart from time that passes in frames.
class ServerClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    double GetTotalSeconds() const override { return now; }
    double now = 1000000;
};

class RecordedCheats final : public devtools::ICheatSystem {
public:
    void RegisterCheat(devtools::Cheat cheat) override { cheats.push_back(std::move(cheat)); }
    // Notes the id and leaves the cheat in the list, so pointers from Find() stay valid after the
    // manager has gone. A later registration may move the list and invalidate them.
    void UnregisterCheat(std::string_view id) override { removed.emplace_back(id); }
    const devtools::Cheat* Find(const std::string& id) const {
        for (const devtools::Cheat& cheat : cheats) {
            if (cheat.Id == id) return &cheat;
        }
        return nullptr;
    }
    std::vector<devtools::Cheat> cheats;
    std::vector<std::string> removed;
};

class BoosterManagerTest : public EconomyFixture {
protected:
    static meta::BoosterSettings Record(BoosterType type, int count, int unlockLevel = 0) {
        meta::BoosterSettings settings;
        // The two zeros are the infinite time left, in seconds, and the server time at which it
        // was last brought up to date.
        settings.PlayerSettings = {type, count, 0, 0};
        settings.BalanceSettings.UnlockLevel = unlockLevel;
        settings.BalanceSettings.MarketIcons = {"market_" + core::EnumToString(type)};
        settings.BalanceSettings.BriefingIcons = {"briefing_" + core::EnumToString(type)};
        return settings;
    }
    // Adds four booster records to the default bonuses. Acceleration has a record but never
    // becomes a live booster here, which lets tests tell stored records from live ones. The van's
    // unlock level is open to the caller for the tests of locked boosters.
    static meta::BoosterManagerInstallerSettings Asset(int vanUnlock = 0) {
        meta::BoosterManagerInstallerSettings asset = DefaultAsset();
        asset.BonusesBoostersSettings[0].BoosterSetting = {
            Record(BoosterType::QuickResources, 1), Record(BoosterType::ProductionVan, 2, vanUnlock),
            Record(BoosterType::FireworksStrikeBooster, 3), Record(BoosterType::Acceleration, 4)};
        return asset;
    }
    // Subscribes after the build, so signals sent during the load are not in `heard`. A rebuild
    // needs a new call, because the subscriptions belong to the bus of one container.
    void BuildWith(meta::BoosterManagerInstallerSettings asset = Asset()) {
        Build(std::move(asset), [this](platform::di::DiContainer& c) {
            c.Bind<online::INetworkTimeManager>().FromInstance(clock);
            c.Bind<devtools::ICheatSystem>().FromInstance(cheats);
        });
        tokens.push_back(Bus().Subscribe<meta::BoosterAppliedSignal>(
            [this](const meta::BoosterAppliedSignal& s) { heard.push_back("applied:" + core::EnumToString(s.BoosterType)); }));
        tokens.push_back(Bus().Subscribe<meta::BoosterPromoAppliedSignal>([this](const meta::BoosterPromoAppliedSignal& s) {
            heard.push_back("promo:" + core::EnumToString(s.BoosterType));
        }));
        tokens.push_back(Bus().Subscribe<meta::BoosterSpentSignal>(
            [this](const meta::BoosterSpentSignal& s) { heard.push_back("spent:" + core::EnumToString(s.BoosterType)); }));
        tokens.push_back(Bus().Subscribe<meta::BoosterCountChangedSignal>(
            [this](const meta::BoosterCountChangedSignal&) { heard.push_back("count"); }));
    }
    meta::BoosterManager& Manager() { return Get<meta::BoosterManager>(); }
    meta::IBooster& Of(BoosterType type) { return *Manager().GetBooster(type); }
    std::vector<BoosterPlayerSettings> Saved() {
        return saves.profile.GetBoostersSettings<BoosterPlayerSettings>().value_or(std::vector<BoosterPlayerSettings>{});
    }
    void Save(std::vector<BoosterPlayerSettings> stock) { saves.profile.SetBoostersSettings<BoosterPlayerSettings>(stock); }
    void StartLevel() {
        // Sets the loading state silently, so that the one announced change is from LevelLoading
        // to BoosterApplying, whatever state the test was in before.
        state.state = save::GameState::LevelLoading;
        ChangeState(save::GameState::BoosterApplying);
    }

    ServerClock clock;
    RecordedCheats cheats;
    std::vector<std::string> heard;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(BoosterManagerTest, ANewPlayerGetsTheDefaultsAndOnlyTheThreeActiveTypesExist) {
    BuildWith();
    std::vector<BoosterType> types;
    for (meta::IBooster* booster : Manager().GetBonuses()) types.push_back(booster->Type());
    EXPECT_EQ(types, (std::vector<BoosterType>{BoosterType::QuickResources, BoosterType::ProductionVan,
                                               BoosterType::FireworksStrikeBooster}));
    EXPECT_EQ(Manager().GetBooster(BoosterType::Acceleration), nullptr);
    // The three live types give 1 + 2 + 3 = 6. The 4 units of Acceleration are not counted,
    // although its record is among the four saved below.
    EXPECT_EQ(Manager().GetCountBoosters(), 6);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::Acceleration), 0);
    EXPECT_EQ(Saved().size(), 4u) << "the defaults are written at the first load";
    EXPECT_EQ(Of(BoosterType::ProductionVan).BriefingIcon(), "briefing_ProductionVan");
    log.Clear();
    Manager().IncreaseBoosterCount(BoosterType::Acceleration, 2);
    EXPECT_EQ(Logged("[BoosterManager] Attempt to increase booster Acceleration = 2, but booster not found at "
                     "dictionary.\ndictionary:")
                  .size(),
              1u);
    // One line for each live type follows the refused increase, and no signal is sent for it.
    EXPECT_EQ(Logged("[BoosterManager] type: ").size(), 3u);
    EXPECT_EQ(heard, std::vector<std::string>{});
}

// Start pack units go to the van: 4 + 1 = 5, or 4 in a new record when the van has none. Both
// cases end with two records, since the emptied start pack record is kept. Negative counts and
// negative infinite time are raised to 0, and a count past the limit is cut to it.
TEST_F(BoosterManagerTest, ASavedArrayIsCleanedAndStartPackStockMovesToTheVan) {
    struct Case {
        const char* name;
        std::vector<BoosterPlayerSettings> saved;
        int van;
        std::size_t records;
    };
    const std::vector<Case> cases = {
        {"added to the van", {{BoosterType::StartPack, 4, 0, 0}, {BoosterType::ProductionVan, 1, 0, 0}}, 5, 2},
        {"a new van record", {{BoosterType::StartPack, 4, 0, 0}}, 4, 2},
        {"a negative count is 0", {{BoosterType::ProductionVan, -7, -5, 0}}, 0, 1},
        {"a count past the limit stops there", {{BoosterType::ProductionVan, INT_MAX, 0, 0}}, meta::kBoosterStockLimit, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the old manager before the profile is replaced, so the next load starts from the
        // case's records alone.
        container.reset();
        Save(c.saved);
        BuildWith();
        EXPECT_EQ(Of(BoosterType::ProductionVan).Settings().CountBooster, c.van);
        EXPECT_GE(Of(BoosterType::ProductionVan).Settings().InfinityTime, 0);
        EXPECT_EQ(Saved().size(), c.records) << "written back cleaned";
    }
}

// Infinite time has two sources of loss: at a load, the server time since the last stamp, and
// after that the frames. 600 s saved and loaded 900 s later leaves 0, and 100 s later leaves 500.
// If the server clock has gone back by 300 s, the full 600 stays and nothing is added.
TEST_F(BoosterManagerTest, InfiniteTimeCatchesUpOnTheServerClockAndRunsWithTheFrames) {
    struct Case {
        double loadedAfter;
        float left;
    };
    for (const Case& c : {Case{900, 0}, Case{100, 500}, Case{-300, 600}}) {
        SCOPED_TRACE(c.loadedAfter);
        container.reset();
        // The stamp is taken from the current clock, so each case measures its own gap although
        // the clock keeps its changes from earlier cases.
        Save({{BoosterType::QuickResources, 1, 600, clock.now}});
        clock.now += c.loadedAfter;
        BuildWith();
        EXPECT_FLOAT_EQ(Of(BoosterType::QuickResources).Settings().InfinityTime, c.left);
        // The stamp moves to the present even when the clock went back; otherwise the next load
        // would measure from the old time.
        EXPECT_EQ(Of(BoosterType::QuickResources).Settings().LastInfinityTime, clock.now);
    }
    // Continues from the last case's 600 s: ten frames of 0.5 s leave 595. The server clock stands
    // still here, so the loss comes from the frames alone.
    Step(10, 0.5f);
    EXPECT_FLOAT_EQ(Of(BoosterType::QuickResources).Settings().InfinityTime, 595);
    Manager().SetBoosterInfinityTime(BoosterType::QuickResources, 1);
    Step(4, 0.5f);
    EXPECT_EQ(Of(BoosterType::QuickResources).Settings().InfinityTime, 0) << "never below 0";
    // The units differ between the two setters: this one takes hours, so 0.25 gives 900 s, while
    // SetBoosterInfinityTime takes seconds.
    Manager().IncreaseBoosterInfinityTime(BoosterType::QuickResources, 0.25f);
    EXPECT_FLOAT_EQ(Of(BoosterType::QuickResources).Settings().InfinityTime, 900);
}

// Five calls give four count signals but just two spent signals, one for each real fall: from 1 to
// 0, and from 4 to 0 when -2 is raised to 0. Setting a higher or an equal count is never reported
// as spending.
TEST_F(BoosterManagerTest, StockChangesStayInRangeAndOnlyAFallIsSpending) {
    BuildWith();
    Manager().DecreaseBoosterCount(BoosterType::QuickResources, 5);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::QuickResources), 0) << "never below 0";
    Manager().DecreaseBoosterCount(BoosterType::QuickResources, 1);
    Manager().SetBoosterCount(BoosterType::QuickResources, 4);
    Manager().SetBoosterCount(BoosterType::QuickResources, 4);
    Manager().SetBoosterCount(BoosterType::QuickResources, -2);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::QuickResources), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"count", "spent:QuickResources", "count", "count", "count",
                                               "spent:QuickResources"}));
    Manager().IncreaseBoosterCount(BoosterType::QuickResources, INT_MAX);
    // Adding 9 at the limit must neither pass it nor overflow.
    Manager().IncreaseBoosterCount(BoosterType::QuickResources, 9);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::QuickResources), meta::kBoosterStockLimit);
    EXPECT_EQ(Saved().size(), 3u) << "after the first save only the active types stay";
}

// Three boosters are selected and each takes another path. Quick resources pays its one unit and
// applies. The van is locked, since level 4 is below 6, so it neither pays nor applies. The
// fireworks booster is a promo one, so it sends the promo signal instead of the applied one and
// keeps its 3 units.
TEST_F(BoosterManagerTest, TheLevelStartAppliesSelectedUnlockedAndInfiniteBoostersButNotPromoOnes) {
    saves.profile.SetCurrentLevel(4);
    BuildWith(Asset(/*vanUnlock=*/6));
    Get<meta::BoosterPromoHandler>().SetPromoBooster(BoosterType::FireworksStrikeBooster, 5);
    Of(BoosterType::QuickResources).Selected(true);
    Of(BoosterType::ProductionVan).Selected(true);  // unlocked at 6 only
    Of(BoosterType::FireworksStrikeBooster).Selected(true);
    // Clears what the setup may have sent, so the list holds the level start alone.
    heard.clear();
    StartLevel();
    EXPECT_EQ(heard, (std::vector<std::string>{"count", "spent:QuickResources", "applied:QuickResources",
                                               "promo:FireworksStrikeBooster"}));
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::QuickResources), 0);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::FireworksStrikeBooster), 3) << "a promo booster costs nothing";
    EXPECT_FALSE(Of(BoosterType::QuickResources).IsSelected());
    // A booster that was applied loses its selection at once; one that was skipped keeps it until
    // the phase ends.
    EXPECT_TRUE(Of(BoosterType::ProductionVan).IsSelected());
    ChangeState(save::GameState::PreGameplay);
    EXPECT_FALSE(Of(BoosterType::ProductionVan).IsSelected()) << "leaving the phase deselects all";
}

// While its infinite time runs, a booster applies without being selected and costs nothing, so no
// count or spent signal comes and the 2 units stay. On the two special level types the infinite
// time does not help: unselected, nothing applies, and selected, a unit is paid as usual.
TEST_F(BoosterManagerTest, AnInfiniteBoosterAppliesUnselectedExceptOnStreakAndHalloweenLevels) {
    BuildWith();
    Manager().SetBoosterInfinityTime(BoosterType::ProductionVan, 600);
    heard.clear();
    StartLevel();
    EXPECT_EQ(heard, std::vector<std::string>{"applied:ProductionVan"});
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::ProductionVan), 2);
    for (const save::ELevelType type : {save::ELevelType::Strike5, save::ELevelType::Halloween}) {
        SCOPED_TRACE(core::EnumToString(type));
        saves.profile.SetTypeLevel(type);
        // Each pass pays one unit, so the van goes 2, 1, 0 over the two types. Applying also
        // clears the selection, which is why the second pass starts unselected.
        heard.clear();
        StartLevel();
        EXPECT_TRUE(heard.empty());
        Of(BoosterType::ProductionVan).Selected(true);
        StartLevel();
        EXPECT_EQ(heard, (std::vector<std::string>{"count", "spent:ProductionVan", "applied:ProductionVan"}));
    }
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::ProductionVan), 0);
}

// The unlock level must be strictly below the given level. At 0 not even the boosters unlocked at
// 0 qualify, so the result is None. The van, unlocked at 6, is out at 6 and in at 7.
TEST_F(BoosterManagerTest, TheRandomBoosterIsOneUnlockedBelowTheLevel) {
    BuildWith(Asset(/*vanUnlock=*/6));
    EXPECT_EQ(Manager().GetRandomBooster(0), BoosterType::None);
    for (int i = 0; i < 20; ++i) EXPECT_NE(Manager().GetRandomBooster(6), BoosterType::ProductionVan);
    bool van = false;
    // The draw is random, so many tries stand in for certainty. If the three candidates are
    // equally likely, 50 draws miss the van about twice in a billion runs.
    for (int i = 0; i < 50; ++i) van = van || Manager().GetRandomBooster(7) == BoosterType::ProductionVan;
    EXPECT_TRUE(van);
}

TEST_F(BoosterManagerTest, TheDeveloperCheatsOfferTheActiveTypesAndGoAtTheEnd) {
    BuildWith();
    ASSERT_EQ(cheats.cheats.size(), 3u);
    const devtools::Cheat* count = cheats.Find("booster_increase_count");
    const devtools::Cheat* time = cheats.Find("booster_increase_time");
    const devtools::Cheat* reset = cheats.Find("booster_reset_count");
    // Stops here if an id is missing, because the pointers are used right below.
    ASSERT_TRUE(count != nullptr && time != nullptr && reset != nullptr);
    EXPECT_EQ(count->LocalKitId, "ui.windows.dev_menu.cheat.booster.increase.count");
    EXPECT_TRUE(count->Switchable);
    ASSERT_EQ(count->Arguments.size(), 3u);
    // The arguments are the live types in the manager's order, so index 1 is the van. Each holds a
    // BoosterType itself; any_cast throws for another stored type.
    EXPECT_EQ(std::any_cast<BoosterType>(count->Arguments[1]), BoosterType::ProductionVan);
    // One use of the count cheat adds 3 units, taking the van from 2 to 5.
    count->Actions[0](count->Arguments[1]);
    time->Actions[0](time->Arguments[1]);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::ProductionVan), 5);
    EXPECT_FLOAT_EQ(Of(BoosterType::ProductionVan).Settings().InfinityTime, 900) << "15 minutes";
    // Resets the infinite time along with the count, in spite of its id.
    reset->Actions[0](reset->Arguments[1]);
    EXPECT_EQ(Manager().GetBoosterCount(BoosterType::ProductionVan), 0);
    EXPECT_EQ(Of(BoosterType::ProductionVan).Settings().InfinityTime, 0);
    // The cheats hold actions that work on the manager, so they must be taken back when it ends.
    // The list above outlives the container and keeps the order of removal.
    container.reset();
    EXPECT_EQ(cheats.removed, (std::vector<std::string>{"booster_increase_time", "booster_increase_count",
                                                         "booster_reset_count"}));
}

}  // namespace
}  // namespace meta_test

namespace meta_test {
namespace {

TEST_F(BoosterManagerTest, SpentBoostersAndStartedBonusesAreReportedAndAnAdOrAPackDownloadStopsTheInfiniteTime) {
    test_support::AnalyticsWire reports;
    // Builds directly and not through BuildWith(), because this test needs the ad and pack signals
    // and the analytics group, and no cheats. The signals are declared before the installer runs,
    // so they exist when the managers are made.
    Build(Asset(), [&](platform::di::DiContainer& c) {
        c.DeclareSignal<meta::AdSignal>();
        c.DeclareSignal<ui::LoadingPackSignal>();
        c.Bind<online::INetworkTimeManager>().FromInstance(clock);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(reports.Group());
    });
    Of(BoosterType::ProductionVan).Selected(true);
    StartLevel();
    Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    // One report for the van and one for the bonus. A start with stock sends two spent signals, as
    // the bonus manager's test shows, but it must be reported once. The reports use their own item
    // names, not the enum names.
    ASSERT_EQ(reports.reports().size(), 2u);
    EXPECT_EQ(reports.reports()[0].Operation, "ItemSpent");
    EXPECT_EQ(reports.reports()[0].Values, std::vector<std::string>{"SuperVan"});
    EXPECT_EQ(reports.reports()[1].Values, std::vector<std::string>{"Accelerator"});

    meta::IBooster& quick = Of(BoosterType::QuickResources);
    // Writes straight into the live record, so the time is set without going through the manager.
    quick.Settings().InfinityTime = 100;
    // Unlike a timed bonus, infinite time also runs outside play: four frames of 0.25 s in the
    // menu take one second.
    state.state = save::GameState::Menu;
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(quick.Settings().InfinityTime, 99.0f);
    Bus().Fire(meta::AdSignal{meta::EAdType::RewardedVideo, meta::EAdPlacement::RandomBooster, meta::EAdState::Start, {}, {}});
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(quick.Settings().InfinityTime, 99.0f) << "stands still while the ad plays";
    EXPECT_TRUE(quick.IsTimePaused());
    Bus().Fire(meta::AdSignal{meta::EAdType::RewardedVideo, meta::EAdPlacement::RandomBooster, meta::EAdState::Showed, {}, {}});
    EXPECT_TRUE(quick.IsTimePaused()) << "Showed changes nothing";
    Bus().Fire(meta::AdSignal{meta::EAdType::RewardedVideo, meta::EAdPlacement::RandomBooster, meta::EAdState::End, {}, {}});
    // The second spent in the ad is not made up afterwards: one more second of frames takes 99 to
    // 98, not to 97.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(quick.Settings().InfinityTime, 98.0f);

    // A pack download holds the time in the same way, between Start and End, so 98 stays until the
    // End signal and then falls to 97.
    Bus().Fire(ui::LoadingPackSignal{ui::LevelPackState::Start});
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(quick.Settings().InfinityTime, 98.0f) << "stands still while a pack downloads";
    Bus().Fire(ui::LoadingPackSignal{ui::LevelPackState::End});
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(quick.Settings().InfinityTime, 97.0f);
}

}  // namespace
}  // namespace meta_test
