// The bonus stock and the bonus objects of the project-wide bonus manager,
// played through frames of the headless host.

#include "meta/economy/BonusSettingsJson.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/bonuses/BonusManager.h"
#include "meta/economy/bonuses/CancelBonusInstaller.h"
#include "meta/economy/bonuses/HammerBonusInstaller.h"
#include "meta/economy/fireworks/FireworksStrikeBonusInstaller.h"
#include "meta/economy/bonuses/BonusStock.h"
#include "tests/meta/EconomyFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace meta {
// Lives in namespace meta so that argument-dependent lookup finds it when std::vector and the test
// macros compare records.
bool operator==(const BonusPlayerSettings& a, const BonusPlayerSettings& b) {
    return a.CountBonus == b.CountBonus && a.Type == b.Type && a.State == b.State;
}
}  // namespace meta

namespace meta_test {
namespace {

using core::BonusType;
using meta::BonusPlayerSettings;
using meta::BonusState;

class BonusManagerTest : public EconomyFixture {
protected:
    // Resolved on each call and not kept, since a test may replace the container and with it the
    // manager.
    meta::BonusManager& Manager() { return Get<meta::BonusManager>(); }
    meta::IBonus& Acceleration() { return *Manager().GetBonus(BonusType::Acceleration); }
    // Reads the profile, not the live stock, so it shows what has been saved so far. A profile
    // without a bonus record reads as an empty list.
    std::vector<BonusPlayerSettings> Saved() {
        return saves.profile.GetBonusesSettings<BonusPlayerSettings>().value_or(std::vector<BonusPlayerSettings>{});
    }
    void Save(std::vector<BonusPlayerSettings> stock) { saves.profile.SetBonusesSettings<BonusPlayerSettings>(stock); }
    // Every bonus signal, in order, as "Name:type".
    void Record() {
        Hear<meta::BonusCountChangedSignal>("count");
        HearTyped<meta::BonusSpentSignal>("spent");
        HearTyped<meta::BonusAcquireSignal>("acquire");
        HearTyped<meta::StopBonusSignal>("stop");
        HearTyped<meta::CancelBonusSignal>("cancel");
        tokens.push_back(Bus().Subscribe<meta::BonusStateChangedSignal>([this](const meta::BonusStateChangedSignal& s) {
            heard.push_back("state:" + core::EnumToString(s.BonusType) + "=" + (s.BonusState == BonusState::Enable ? "Enable" : "Disable"));
        }));
    }
    template <class T>
    void Hear(const std::string& name) {
        // The name is captured by value because the handler outlives this call.
        tokens.push_back(Bus().Subscribe<T>([this, name](const T&) { heard.push_back(name); }));
    }
    template <class T>
    void HearTyped(const std::string& name) {
        tokens.push_back(Bus().Subscribe<T>([this, name](const T& s) {
            heard.push_back(name + ":" + core::EnumToString(s.BonusType));
        }));
    }
    std::vector<std::string> heard;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// The asset has three records, but just one of them becomes a bonus object. The count of 3 is
// therefore the acceleration's own stock, not the 3 + 1 + 1 of all the records, while the profile
// still receives all three.
TEST_F(BonusManagerTest, ANewPlayerGetsTheGroupsDefaultsAndOnlyTheAccelerationBonusExists) {
    Build();
    EXPECT_TRUE(Manager().IsInitialized());
    ASSERT_NE(Manager().GetBonus(BonusType::Acceleration), nullptr);
    EXPECT_EQ(Manager().GetBonus(BonusType::QuickResources), nullptr);
    EXPECT_EQ(Manager().GetBonuses().size(), 1u);
    EXPECT_EQ(Manager().GetActiveBonusTypes(), std::vector<BonusType>{BonusType::Acceleration});
    EXPECT_EQ(Manager().GetCountBonuses(), 3);
    EXPECT_EQ(Acceleration().BalanceSettings().Type, BonusType::Acceleration) << "the type is set once, on the stock";
    // The defaults are written back at the load.
    EXPECT_EQ(Saved().size(), 3u);
    EXPECT_EQ(Manager().GetBriefingIcon(BonusType::Acceleration), "briefing_Acceleration");
    EXPECT_EQ(Manager().GetMarketIcon(BonusType::Acceleration), "market_Acceleration");
    // A type without a record gives an empty icon name and one log line, not a failure.
    EXPECT_EQ(Manager().GetMarketIcon(BonusType::SuperWorker), "");
    EXPECT_EQ(Logged("[BonusManager] Can't find market icon for bonus SuperWorker").size(), 1u);
}

// Each case saves a stock, builds, and reads back what the load wrote. A converted record stays in
// the list with count 0, and its units move on: 3 cancel tasks and 2 quick resources become 0 and
// 5. With no target record one is appended, as for the hammer. The limit holds for the sum as
// well, so limit + 5 stays at the limit.
TEST_F(BonusManagerTest, ASavedStockIsCleanedAndRetiredTypesConvertedAtTheLoad) {
    struct Case {
        const char* name;
        std::vector<BonusPlayerSettings> saved;
        std::vector<BonusPlayerSettings> loaded;
    };
    const std::vector<Case> cases = {
        {"cancel task goes to quick resources",
         {{3, BonusType::CancelTask, BonusState::Disable}, {2, BonusType::QuickResources, BonusState::Disable}},
         {{0, BonusType::CancelTask, BonusState::Disable}, {5, BonusType::QuickResources, BonusState::Disable}}},
        {"a hammer without a fireworks record appends one",
         {{1, BonusType::MultifunctionalHammer, BonusState::Disable}},
         {{0, BonusType::MultifunctionalHammer, BonusState::Disable},
          {1, BonusType::FireworksStrikeBonus, BonusState::Disable}}},
        {"a negative count loads as 0", {{-4, BonusType::Acceleration, BonusState::Disable}},
         {{0, BonusType::Acceleration, BonusState::Disable}}},
        {"a count past the limit stops at it", {{INT_MAX, BonusType::Acceleration, BonusState::Disable}},
         {{meta::kBonusStockLimit, BonusType::Acceleration, BonusState::Disable}}},
        {"a conversion adds up to the limit only",
         {{meta::kBonusStockLimit, BonusType::CancelTask, BonusState::Disable},
          {5, BonusType::QuickResources, BonusState::Disable}},
         {{0, BonusType::CancelTask, BonusState::Disable},
          {meta::kBonusStockLimit, BonusType::QuickResources, BonusState::Disable}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset must come before Save(): a container saves its stock as it ends and would
        // overwrite the case's records.
        container.reset();
        Save(c.saved);
        Build();
        EXPECT_EQ(Saved(), c.loaded);
    }
}

TEST_F(BonusManagerTest, AfterTheFirstSaveTheProfileHoldsOnlyTheAccelerationRecord) {
    Save({{2, BonusType::CancelTask, BonusState::Disable}, {4, BonusType::Acceleration, BonusState::Disable}});
    Build();
    EXPECT_EQ(Acceleration().Settings().CountBonus, 4) << "the saved record wins over the default";
    // The 2 cancel tasks become quick resources at the load, but no bonus object holds that type.
    // The save after this change writes the live bonuses only, so that record drops out and the
    // acceleration is left with 4 + 1 = 5.
    Manager().IncreaseBonusCount(BonusType::Acceleration, 1);
    EXPECT_EQ(Saved(), (std::vector<BonusPlayerSettings>{{5, BonusType::Acceleration, BonusState::Disable}}));
    // Going to the background saves too; so does the end of the run.
    Acceleration().Settings().CountBonus = 9;
    Bus().Fire(app::ApplicationPauseSignal{false});
    EXPECT_EQ(Saved().front().CountBonus, 5) << "coming back saves nothing";
    Bus().Fire(app::ApplicationPauseSignal{true});
    EXPECT_EQ(Saved().front().CountBonus, 9);
    // Writing the count through Settings() saves nothing by itself, so the 7 can reach the profile
    // only through the container's end.
    Acceleration().Settings().CountBonus = 7;
    container.reset();
    EXPECT_EQ(Saved().front().CountBonus, 7);
}

// Five calls give four pairs of signals. The decrease from 3 by 5 stops at 0 and is announced; the
// decrease at 0 is silent. The three increases each announce themselves, even the one by -3 that
// adds nothing and the last one, which is already at the limit.
TEST_F(BonusManagerTest, CountChangesStayWithinTheStockAndAnnounceThemselves) {
    Build();
    Record();
    Manager().DecreaseBonusCount(BonusType::Acceleration, 5);
    EXPECT_EQ(Acceleration().Settings().CountBonus, 0) << "never below 0";
    Manager().DecreaseBonusCount(BonusType::Acceleration, 1);
    EXPECT_EQ(Acceleration().Settings().CountBonus, 0);
    Manager().IncreaseBonusCount(BonusType::Acceleration, -3);
    EXPECT_EQ(Acceleration().Settings().CountBonus, 0) << "a negative increase adds nothing";
    Manager().IncreaseBonusCount(BonusType::Acceleration, INT_MAX);
    EXPECT_EQ(Acceleration().Settings().CountBonus, meta::kBonusStockLimit);
    Manager().IncreaseBonusCount(BonusType::Acceleration, INT_MAX);
    EXPECT_EQ(Acceleration().Settings().CountBonus, meta::kBonusStockLimit) << "no overflow";
    EXPECT_EQ(heard, (std::vector<std::string>{"count", "spent:Acceleration", "count", "acquire:Acceleration", "count",
                                               "acquire:Acceleration", "count", "acquire:Acceleration"}));
}

TEST_F(BonusManagerTest, ACountChangeOfAnUnloadedTypeLogsTheLoadedTypesAndChangesNothing) {
    Build();
    Record();
    // Drops the lines logged during the build, so the counts below belong to the two calls under
    // test.
    log.Clear();
    Manager().IncreaseBonusCount(BonusType::QuickResources, 2);
    Manager().DecreaseBonusCount(BonusType::SuperWorker, 1);
    EXPECT_TRUE(heard.empty());
    const auto increase = Logged("[BonusManager] Attempt to increase booster QuickResources = 2, but booster not found "
                                 "at dictionary.\ndictionary:");
    EXPECT_EQ(increase.size(), 1u);
    EXPECT_EQ(Logged("[BonusManager] Attempt to decrease booster SuperWorker = 1, ").size(), 1u);
    // Each refused call also lists the loaded types. With one type loaded, two calls give two such
    // lines.
    EXPECT_EQ(Logged("[BonusManager] type: Acceleration").size(), 2u);
}

// Follows one 10 s bonus through start, pause, cancel, resume and expiry. The frame lengths are
// 0.5 s, which a float holds exactly, so the remaining time can be compared at the boundary
// without rounding.
TEST_F(BonusManagerTest, AStartTakesAUnitAndTheTimedBonusCountsDownOnlyInUnpausedPlay) {
    Build();
    Record();
    EXPECT_EQ(Acceleration().GetLastTime(), -1);
    EXPECT_EQ(Acceleration().GetNormalLastTime(), 0) << "an idle bonus has used nothing";
    Bus().Fire(meta::StartBonusSignal{BonusType::Acceleration});
    EXPECT_TRUE(Acceleration().IsActive());
    EXPECT_EQ(Acceleration().Settings().CountBonus, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"count", "spent:Acceleration", "spent:Acceleration",
                                               "state:Acceleration=Enable"}))
        << "spent twice: once from the decrease";
    StepSeconds(4, 0.5f);
    EXPECT_FLOAT_EQ(Acceleration().GetLastTime(), 6);
    // The normal time is the used share, not the share left: 4 s of 10 s are gone, which gives
    // 0.4.
    EXPECT_FLOAT_EQ(Acceleration().GetNormalLastTime(), 0.4f);

    Get<app::GamePauseManager>().SetGamePaused(true);
    Step(4, 0.5f);
    Get<app::GamePauseManager>().SetGamePaused(false);
    // Sets the field without ChangeState(), so no state signal goes out. The bonus must notice on
    // its own, frame by frame, that play has stopped; a signal for leaving play could cancel it
    // instead.
    state.state = save::GameState::PreGameplay;
    Step(4, 0.5f);
    EXPECT_FLOAT_EQ(Acceleration().GetLastTime(), 6) << "paused or out of play it stands still";
    state.state = save::GameState::Gameplay;

    heard.clear();
    // A cancel acts as a hold: the bonus goes to Disable but keeps its 6 s, so the four frames
    // that follow take nothing and a resume carries on from there.
    Bus().Fire(meta::CancelBonusSignal{BonusType::Acceleration});
    Step(4, 0.5f);
    EXPECT_FLOAT_EQ(Acceleration().GetLastTime(), 6) << "a cancelled bonus keeps its time";
    Bus().Fire(meta::ResumeBonusSignal{BonusType::Acceleration});
    // 12 frames of 0.5 s use up exactly the 6 s left. The bonus ends below 0, not at 0, so it
    // takes one more frame to stop it.
    Step(12, 0.5f);
    EXPECT_TRUE(Acceleration().IsActive()) << "6 s left after 6 s: not below 0 yet";
    Step();
    EXPECT_FALSE(Acceleration().IsActive()) << "its time ran out";
    EXPECT_EQ(Acceleration().GetLastTime(), -1);
    // The bonus hears each signal before this test does.
    EXPECT_EQ(heard, (std::vector<std::string>{"state:Acceleration=Disable", "cancel:Acceleration",
                                               "state:Acceleration=Enable", "state:Acceleration=Disable",
                                               "stop:Acceleration"}));
    heard.clear();
    // Expiry puts the time back to -1, which is what tells a finished bonus from a held one. The
    // resume must then do nothing at all, not even send a state signal.
    Bus().Fire(meta::ResumeBonusSignal{BonusType::Acceleration});
    EXPECT_TRUE(heard.empty()) << "a stopped bonus does not resume";
}

// An empty stock does not block a start. With nothing to take there is no count signal and no
// spent signal from a decrease, so the one left is the start's own. The second start comes after 3
// s, at 7 s left, and puts the time back to the full 10.
TEST_F(BonusManagerTest, AStartWithoutStockRunsAndARestartRestartsTheTime) {
    Save({{0, BonusType::Acceleration, BonusState::Disable}});
    Build();
    Record();
    Bus().Fire(meta::StartBonusSignal{BonusType::Acceleration});
    EXPECT_TRUE(Acceleration().IsActive());
    EXPECT_EQ(heard, (std::vector<std::string>{"spent:Acceleration", "state:Acceleration=Enable"}));
    Step(6, 0.5f);
    Bus().Fire(meta::StartBonusSignal{BonusType::Acceleration});
    EXPECT_FLOAT_EQ(Acceleration().GetLastTime(), 10);
}

// Leaving play differs from a plain cancel. One cancel signal goes out for each value of the enum,
// in enum order, whether or not a bonus of that type exists. The running bonus drops its time to
// -1 and does so without a state signal, so it cannot be resumed.
TEST_F(BonusManagerTest, LeavingPlayCancelsEveryTypeAndLeavesTheBonusIdle) {
    Build();
    Bus().Fire(meta::StartBonusSignal{BonusType::Acceleration});
    // Recording begins after the start, so `heard` holds only what the state change causes.
    Record();
    ChangeState(save::GameState::GameOver);
    EXPECT_FALSE(Acceleration().IsActive());
    EXPECT_EQ(Acceleration().GetLastTime(), -1);
    std::vector<std::string> cancels;
    for (const BonusType type : core::EnumValues<BonusType>()) cancels.push_back("cancel:" + core::EnumToString(type));
    EXPECT_EQ(heard, cancels) << "idle without a state signal";
}

TEST_F(BonusManagerTest, ASaveReloadAndAResetLoadTheProfileAgain) {
    Build();
    Save({{8, BonusType::Acceleration, BonusState::Disable}});
    // The reload must take the 8 from the profile and not write the live 3 over it first.
    Bus().Fire(save::SaveReloadSignal{});
    EXPECT_EQ(Acceleration().Settings().CountBonus, 8);
    Record();
    // With the record removed, Reset() falls back to the asset's defaults, so the count goes from
    // 8 to 3 as for a new player. The whole load sends one count signal and no spent or acquire.
    saves.profile.Remove(saves.profile.GetBonusesSettingsKey());
    Manager().Reset();
    EXPECT_EQ(Acceleration().Settings().CountBonus, 3);
    EXPECT_EQ(heard, std::vector<std::string>{"count"});
}

}  // namespace
}  // namespace meta_test

namespace meta_test {
namespace {

// The installers of single bonus kinds bind their object beside the manager's.
class BonusInstallersTest : public EconomyFixture {};

// The three objects share one bus and one balance record, so the type in the signal is all that
// can tell them apart. A start for the strike must leave the other two idle.
TEST_F(BonusInstallersTest, EachBindsItsKindWithItsRecordsAndItHearsOnlyItsType) {
    meta::BonusBalanceSettings balance;
    balance.Time = 5;
    Build(DefaultAsset(), [&](platform::di::DiContainer& c) {
        c.Install<meta::FireworksStrikeBonusInstaller>(
            meta::BonusPlayerSettings{2, core::BonusType::FireworksStrikeBonus, meta::BonusState::Disable}, balance);
        c.Install<meta::HammerBonusInstaller>(
            meta::BonusPlayerSettings{1, core::BonusType::MultifunctionalHammer, meta::BonusState::Disable}, balance);
        c.Install<meta::CancelBonusInstaller>(
            meta::BonusPlayerSettings{1, core::BonusType::CancelTask, meta::BonusState::Disable}, balance);
    });
    auto& strike = container->Resolve<meta::FireworksStrikeBonus>();
    auto& hammer = container->Resolve<meta::HammerBonus>();
    // The asset's own fireworks record has count 1, so the 2 shows that the object uses the record
    // given to its installer.
    EXPECT_EQ(strike.Settings().CountBonus, 2);
    EXPECT_FLOAT_EQ(strike.BalanceSettings().Time, 5);
    container->Bus().Fire(meta::StartBonusSignal{core::BonusType::FireworksStrikeBonus});
    EXPECT_TRUE(strike.IsActive());
    EXPECT_FALSE(hammer.IsActive());
    EXPECT_FALSE(container->Resolve<meta::CancelBonus>().IsActive());
}

}  // namespace
}  // namespace meta_test
