// The lives through frames of the headless host, the server clock driven
// through the local backend server: the catch-up on load, a clock gone back,
// a quit inside a level, spending by state, the safe save on an untrusted
// clock, the migrations, infinite time and the cheat.

#include "devtools/devmode/CheatSystem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerInstaller.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/meta/lives/ServerClockRig.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using meta::EnergyManager;
using save::GameState;
using GameSettings = meta::EnergyManager::GameSettings;
using test_support::BackendServerFixture;

// Checks how lives are saved, caught up, spent and made infinite by running a real manager against
// a controllable server clock. A typical test writes a record to the profile, starts the clock and
// then the manager, drives frames, game states or a resync, and compares the manager's answers
// with the record it wrote back. Two times move separately: frames advance the client's countdown,
// while the backend's clock moves when a test advances it. Expected times rest on this period of
// 20 minutes, or 1200 seconds, per life.
constexpr double kPeriod = 20 * 60.0;

class EnergyManagerTest : public test_support::HostFixture {
protected:
    // One backend serves the whole suite. It has to exist before a fixture is built, because the
    // rig member dereferences the pointer during construction.
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    EnergyManagerTest() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<meta::EnergyCountChangedSignal>();
        bus.DeclareSignal<devtools::CheatUpdatedSignal>();
        // Each announcement is kept as a count and maximum pair, so a test can check what
        // listeners were told as well as what the manager answers. The token keeps the
        // subscription for the fixture's lifetime.
        token = bus.Subscribe<meta::EnergyCountChangedSignal>(
            [this](const meta::EnergyCountChangedSignal& s) { announced.push_back({s.Count, s.MaxCount}); });
    }
    void TearDown() override {
        // Tests that dispose the manager themselves also reset the pointer, so this check spares a
        // second Dispose. It runs before the clock stops because the manager was built on that
        // clock.
        if (lives) lives->Dispose();
        rig.StopClock();
        HostFixture::TearDown();
    }

    save::ISaveStorage& Profile() { return rig.saves.profile; }
    void Save(GameSettings record) { Profile().SetEnergyManagerSettings<GameSettings>(record); }
    // Dereferences the stored record, so a test must have saved one, or let the manager do so,
    // before calling this.
    GameSettings Saved() { return *Profile().GetEnergyManagerSettings<GameSettings>(); }
    // A record of `count` of 5 lives whose last step was `minutesAgo` ago.
    void SaveLives(int count, double minutesAgo) {
        // The two zeros mean no infinite time. The last step is counted back from the server's
        // start time: 70 minutes ago is 4200 seconds before it, and a negative value puts the step
        // in the future.
        Save({count, 5, 0, 0, meta_test::Seconds1900(meta_test::ServerClockRig::kStartMs) - minutesAgo * 60});
    }

    // The clock's first answer, then the manager.
    void Start(EnergyManager::BalanceSettings balance = {}) {
        rig.StartClock(bus);
        StartLives(balance);
    }
    // Kept apart from Start for tests that need the running clock's time to write their record
    // before the manager exists.
    void StartLives(EnergyManager::BalanceSettings balance = {}) {
        lives = std::make_unique<EnergyManager>(bus, rig.saves, balance, *rig.clock, &rig.game, &cheats);
        lives->Initialize();
    }
    // The clock ticks before the manager, so the manager counts with the time of the current
    // frame. The backend's clock does not move here.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            Step(1, dt);
            rig.clock->Tick();
            lives->Tick();
        }
    }
    void Change(GameState from, GameState to) {
        // The state is set before the signal goes out, so a listener that asks the game sees the
        // new state. The signal takes the new state first and the previous one second.
        rig.game.state = to;
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }

    static BackendServerFixture* server;
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    std::vector<std::pair<int, int>> announced;
    meta_test::ServerClockRig rig{*server};
    devtools::CheatSystem cheats{nullptr, &bus};
    // Declared last and so destroyed first, while the bus, the rig and the cheats handed to the
    // manager still exist.
    std::unique_ptr<EnergyManager> lives;
};

BackendServerFixture* EnergyManagerTest::server = nullptr;

TEST_F(EnergyManagerTest, TheLoadGivesOneLifePerWholePeriodAndKeepsTheRunningFraction) {
    struct Case {
        double minutesAgo;
        int count;
        double advancedMinutes;
        float timeToRestore;
    };
    // With 20-minute periods, 70 and 65 minutes both hold three whole ones: 2 lives become 5, the
    // step moves 60 minutes, and -1 says nothing is being restored. 30 minutes hold one: 3 lives,
    // a step moved by 20 minutes, and 600 seconds left of the period already running.
    for (const Case& c : {Case{70, 5, 60, -1}, Case{65, 5, 60, -1}, Case{30, 3, 20, 600}}) {
        SCOPED_TRACE(c.minutesAgo);
        SaveLives(2, c.minutesAgo);
        const double before = Saved().LastLifeRestoreTime;
        Start();
        EXPECT_TRUE(lives->IsInitialized());
        EXPECT_EQ(lives->GetCurrentEnergy(), c.count);
        EXPECT_EQ(lives->GetMaximumEnergy(), 5);
        EXPECT_FLOAT_EQ(lives->TimeToRestore(), c.timeToRestore);
        EXPECT_DOUBLE_EQ(Saved().LastLifeRestoreTime - before, c.advancedMinutes * 60);
        EXPECT_EQ(Saved().CurrentCount, c.count);
        EXPECT_EQ(announced.back(), std::make_pair(c.count, 5));
        lives->Dispose();
        lives.reset();
        rig.StopClock();
    }
}

TEST_F(EnergyManagerTest, TheRunningPeriodEndsWithALifeAndTheRestoreTimesCountItsRemainder) {
    SaveLives(3, 10);  // 10 minutes into the period
    Start();
    const auto local = std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
    lives->SetLocalClock([local] { return local; });
    // Two lives are missing: the running period has 600 seconds left and the next needs all 1200.
    // The local clock is frozen so that the difference is exact.
    EXPECT_EQ(lives->GetRestoreTime() - local, std::chrono::seconds(600 + 1200));
    EXPECT_EQ(lives->GetRestoreTimeForOneRun(), local);  // one level needs one life
    // 599 seconds stop just short of the 600 still needed; the two frames after them cross the
    // boundary and a whole new period begins.
    Frames(599, 1.0f);
    EXPECT_EQ(lives->GetCurrentEnergy(), 3);
    Frames(2, 1.0f);
    EXPECT_EQ(lives->GetCurrentEnergy(), 4);
    EXPECT_FLOAT_EQ(lives->TimeToRestore(), static_cast<float>(kPeriod));
    EXPECT_EQ(Saved().CurrentCount, 4);
}

TEST_F(EnergyManagerTest, AClockThatWentBackMovesTheLastStepToNow) {
    SaveLives(2, -45);  // saved 45 minutes ahead of the server
    Start();
    EXPECT_EQ(lives->GetCurrentEnergy(), 2);
    EXPECT_FLOAT_EQ(lives->TimeToRestore(), static_cast<float>(kPeriod));
    // Without this move the step would stay in the future, and the player would wait 45 minutes on
    // top of the period.
    EXPECT_DOUBLE_EQ(Saved().LastLifeRestoreTime, rig.Now());

    // Later the server's clock goes back an hour: the next load starts the period again.
    server->AdvanceClock(-3600 * 1000);
    rig.Resync(bus);
    EXPECT_EQ(lives->GetCurrentEnergy(), 2);
    EXPECT_DOUBLE_EQ(Saved().LastLifeRestoreTime, rig.Now());
}

TEST_F(EnergyManagerTest, AQuitInsideALevelCostsOneGameAtTheNextLoadUnlessInfinite) {
    SaveLives(4, 0);
    Profile().SetLastGameState(GameState::Gameplay);
    Start();
    EXPECT_EQ(lives->GetCurrentEnergy(), 3);
    // The saved state goes back to Menu once the quit is charged, otherwise the next load would
    // charge the same quit again.
    EXPECT_EQ(Profile().GetLastGameState(), GameState::Menu);
    lives->Dispose();
    lives.reset();
    rig.StopClock();

    // This record holds 600 seconds of infinite time measured at the server's start, so the quit
    // in PreGameplay leaves the count at 4.
    Save({4, 5, 600, meta_test::Seconds1900(meta_test::ServerClockRig::kStartMs), 0});
    Profile().SetLastGameState(GameState::PreGameplay);
    Start();
    EXPECT_EQ(lives->GetCurrentEnergy(), 4);
    EXPECT_TRUE(lives->IsInfinity());
}

TEST_F(EnergyManagerTest, LeavingALevelWithoutAWinCostsOneGame) {
    struct Case {
        GameState from, to;
        int spent;
    };
    // A game costs two lives here, which tells a charge per game from a charge of a single life.
    Start({.EnergyPerGame = 2});
    // Leaving Gameplay, PreGameplay or BoosterApplying costs a game unless the next state is
    // Victory. Menu to LevelLoading is free, since no level was being played.
    for (const Case& c : {Case{GameState::Gameplay, GameState::Victory, 0}, Case{GameState::Gameplay, GameState::GameOver, 2},
                          Case{GameState::PreGameplay, GameState::Menu, 2},
                          Case{GameState::BoosterApplying, GameState::LevelLoading, 2},
                          Case{GameState::Menu, GameState::LevelLoading, 0}}) {
        // Refills to the maximum so that each case starts from 5; a case that spends then ends at
        // 5 - 2 = 3.
        lives->RestoreEnergy(5);
        Change(GameState::Menu, c.from);
        Change(c.from, c.to);
        EXPECT_EQ(lives->GetCurrentEnergy(), 5 - c.spent) << static_cast<int>(c.from) << ">" << static_cast<int>(c.to);
        EXPECT_EQ(Profile().GetLastGameState(), c.to);
    }
}

TEST_F(EnergyManagerTest, ALossFromFullStartsThePeriodAtTheLossAcrossTheBackground) {
    // The step is ten hours old, which means nothing while the lives are full. If the loss kept
    // it, the next catch-up would count 30 periods and hand the life straight back.
    SaveLives(5, 600);
    Start();
    Change(GameState::Menu, GameState::Gameplay);
    Change(GameState::Gameplay, GameState::GameOver);
    EXPECT_EQ(lives->GetCurrentEnergy(), 4);
    const double lostAt = rig.Now();
    EXPECT_DOUBLE_EQ(Saved().LastLifeRestoreTime, lostAt);

    bus.Fire(app::ApplicationPauseSignal{true});
    server->AdvanceClock(5 * 60 * 1000);
    rig.Resync(bus);
    EXPECT_EQ(lives->GetCurrentEnergy(), 4);
    // Five minutes in the background count towards the period: 1200 - 300 leaves about 900
    // seconds. The tolerance covers real time passing during the test.
    EXPECT_NEAR(lives->TimeToRestore(), kPeriod - 300, 1.0);
}

TEST_F(EnergyManagerTest, AnUntrustedClockNeverMovesTheSavedInfiniteTime) {
    // Set before the clock starts, so its first request fails and the manager gets no server time
    // to load by.
    rig.backend.failing = true;
    rig.StartClock(bus);
    Save({2, 5, 3600, rig.Now(), rig.Now()});
    StartLives();
    EXPECT_FALSE(lives->IsInitialized());  // loaded only on demand
    // The first change loads the record on demand: 2 saved lives plus 1 make 3.
    lives->RestoreEnergy(1);
    EXPECT_EQ(Saved().CurrentCount, 3);
    Frames(10, 1.0f);
    lives->RestoreEnergy(0);
    // Ten seconds were counted down in memory, yet the record still holds 3600. Without server
    // time, writing the shorter value would move saved infinite time on an unconfirmed clock.
    EXPECT_DOUBLE_EQ(Saved().LastInfinityTime, 3600);
    lives->AddInfinityEnergy(1.0f);
    // An explicit addition is written: 3590 seconds left plus 3600 make 7190.
    EXPECT_NEAR(Saved().LastInfinityTime, 3600 - 10 + 3600, 1.0);
}

TEST_F(EnergyManagerTest, InfiniteTimeAddsUpFillsTheLivesAndCountsDownWhileAway) {
    SaveLives(1, 0);
    Start();
    lives->AddInfinityEnergy(1.0f);
    EXPECT_DOUBLE_EQ(lives->GetLastInfinityTime(), 3600);
    EXPECT_EQ(lives->GetCurrentEnergy(), 5);
    EXPECT_TRUE(lives->HasEnergy());
    Frames(3000, 1.0f);  // 50 minutes: 10 left
    // The frames moved the client by 3000 seconds, so the server follows by the same amount, given
    // in milliseconds. The second hour then joins the 600 seconds left and makes 4200.
    server->AdvanceClock(3000 * 1000);
    lives->AddInfinityEnergy(1.0f);
    EXPECT_NEAR(lives->GetLastInfinityTime(), 4200, 0.5);

    Change(GameState::Gameplay, GameState::GameOver);  // nothing spent while infinite
    EXPECT_EQ(lives->GetCurrentEnergy(), 5);

    bus.Fire(app::ApplicationPauseSignal{true});
    // Read after the pause signal, so this is what the manager stored on going to the background.
    // The 1000 seconds away are taken from it at the resync.
    const double left = Saved().LastInfinityTime;
    server->AdvanceClock(1000 * 1000);
    rig.Resync(bus);
    EXPECT_NEAR(lives->GetLastInfinityTime(), left - 1000, 0.5);
    // While lives are infinite, the time to restore is the infinite time left, not the period of a
    // life.
    EXPECT_FLOAT_EQ(lives->TimeToRestore(), lives->GetLastInfinityTime());
}

TEST_F(EnergyManagerTest, TheMigrationsRunOncePerProfile) {
    struct Case {
        const char* version;
        int count, max;
        int expectedCount, expectedMax;
    };
    // The first record, 9 of 7 from a 1.0 start version, becomes a full 5 of 5. Records out of 50
    // shrink by ten: 46 gives 4.6 and becomes 5, 45 gives 4.5 and becomes 4. A record already out
    // of 5 keeps its numbers.
    for (const Case& c : {Case{"1.0.7", 9, 7, 5, 5}, Case{"1.2.0", 46, 50, 5, 5}, Case{"1.2.0", 45, 50, 4, 5},
                          Case{"1.2.0", 4, 5, 4, 5}}) {
        SCOPED_TRACE(c.count);
        // The profile outlives each case, so the marks left by the previous one must go or its
        // migrations would be skipped.
        for (const char* key : {"custom:energy_migrated_from_1_0", "custom:migrated_from_energy_to_life"})
            Profile().Remove(key);
        Profile().Set<std::string>("analytics_start_version", c.version);
        Save({c.count, c.max, 0, 0, meta_test::Seconds1900(meta_test::ServerClockRig::kStartMs)});
        Start();
        EXPECT_EQ(lives->GetCurrentEnergy(), c.expectedCount);
        EXPECT_EQ(lives->GetMaximumEnergy(), c.expectedMax);
        EXPECT_TRUE(Profile().Has("custom:migrated_from_energy_to_life"));

        // A maximum a reward raises later stays the player's own.
        lives->IncreaseMaximumEnergy();
        rig.Resync(bus);
        EXPECT_EQ(lives->GetMaximumEnergy(), c.expectedMax + 1);
        EXPECT_EQ(lives->GetCurrentEnergy(), c.expectedMax + 1);
        lives->Dispose();
        lives.reset();
        rig.StopClock();
    }
}

TEST_F(EnergyManagerTest, ARestTimeOfZeroOrLessIsAContentError) {
    // NaN is listed separately because it compares false with everything: a plain test for zero or
    // less would let it through.
    for (float rest : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(EnergyManager::Validate({.RestTime = rest}), std::invalid_argument);
        platform::di::DiContainer container;
        // Inside the container the same bad setting surfaces as the container's own exception
        // type, not as invalid_argument.
        EXPECT_THROW(
            {
                container.Install<meta::EnergyManagerInstaller>(meta::EnergyManagerInstallerSettings{{.RestTime = rest}});
                container.Build();
            },
            platform::di::DiException);
    }
}

TEST_F(EnergyManagerTest, TheQueriesBeforeALoadAndWhenFull) {
    // With no server time nothing is loaded, so the queries answer for 0 lives against the default
    // maximum of 5: five short of full, one short of a game.
    rig.backend.failing = true;
    Start();
    EXPECT_FALSE(lives->HasEnergy());
    EXPECT_FALSE(lives->IsFull());
    EXPECT_EQ(lives->GetCurrentEnergy(), 0);
    EXPECT_EQ(lives->GetMaximumEnergy(), 5);
    EXPECT_EQ(lives->NotEnoughEnergy(), 5);
    EXPECT_EQ(lives->NotEnoughEnergyPerGame(), 1);
    lives->EnsureSettingsIsLoaded();  // a new record: full
    EXPECT_TRUE(lives->IsFull());
    EXPECT_FLOAT_EQ(lives->TimeToRestore(), -1.0f);
    EXPECT_EQ(lives->NotEnoughEnergy(), 0);
}

TEST_F(EnergyManagerTest, TheCheatSetsTheLivesAndGoesWithTheManager) {
    SaveLives(5, 0);
    Start();
    auto all = cheats.GetCheats();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Id, "lifes_switch");
    EXPECT_EQ(all[0].LocalKitId, "ui.windows.dev_menu.cheat.lifes.switch");
    EXPECT_TRUE(all[0].Switchable);
    ASSERT_EQ(all[0].Arguments.size(), 5u);
    // Half of 5 is cut to a whole number, which gives 2.
    all[0].Actions[0](all[0].Arguments[1]);  // Half
    EXPECT_EQ(lives->GetCurrentEnergy(), 2);
    all[0].Actions[0](all[0].Arguments[4]);  // Infinity30m
    EXPECT_DOUBLE_EQ(lives->GetLastInfinityTime(), 1800);
    // None also ends the 30 infinite minutes set just before; otherwise the lives would still
    // count as infinite at zero.
    all[0].Actions[0](all[0].Arguments[0]);  // None
    EXPECT_EQ(lives->GetCurrentEnergy(), 0);
    EXPECT_FALSE(lives->IsInfinity());
    lives->Dispose();
    lives.reset();
    EXPECT_TRUE(cheats.GetCheats().empty());
}

TEST_F(EnergyManagerTest, OutsideCountsAreSaturated) {
    SaveLives(2, 0);
    Start();
    lives->RestoreEnergy(-3);
    EXPECT_EQ(lives->GetCurrentEnergy(), 2);
    // Adding the largest int to 2 would overflow, so the amount has to be limited before or during
    // the sum. The result is the maximum, 5.
    lives->RestoreEnergy(std::numeric_limits<int>::max());
    EXPECT_EQ(lives->GetCurrentEnergy(), 5);
    lives->AddInfinityEnergy(-2.0f);
    EXPECT_FALSE(lives->IsInfinity());
}

TEST_F(EnergyManagerTest, DisposeInsideALevelRecordsTheQuitAndSavesAtOnce) {
    SaveLives(3, 5);
    Start();
    Change(GameState::Menu, GameState::Gameplay);
    // Drops the saves made while starting and entering the level, leaving just those that Dispose
    // asks for.
    rig.saves.saves.clear();
    lives->Dispose();
    lives.reset();
    EXPECT_EQ(rig.saves.saves, std::vector<bool>({false, true}));
    // The step was 5 minutes old in the record and is now the moment of the quit. The state stays
    // Gameplay, which is what the next load charges for.
    EXPECT_DOUBLE_EQ(Saved().LastLifeRestoreTime, rig.Now());
    EXPECT_EQ(Profile().GetLastGameState(), GameState::Gameplay);
}

}  // namespace

namespace {

TEST_F(EnergyManagerTest, AReloadedSaveIsLoadedAgainAndCaughtUp) {
    SaveLives(5, 0);
    Start();
    // Overwrites the profile behind the running manager, which keeps its 5 lives until the reload
    // signal makes it read again.
    SaveLives(1, 25);  // the accepted cloud save: 1 life, 25 minutes into its period
    bus.Fire(save::SaveReloadSignal{});
    EXPECT_EQ(lives->GetCurrentEnergy(), 2);
    // 25 minutes give one life and leave 5 minutes of the next period used, so 15 remain.
    EXPECT_NEAR(lives->TimeToRestore(), 15 * 60, 0.01);
    EXPECT_EQ(announced.back(), std::make_pair(2, 5));
}

}  // namespace
