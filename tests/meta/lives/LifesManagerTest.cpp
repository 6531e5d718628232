// The older lives counter, driven directly (nothing in the game sends it
// signals): losses, the countdown, infinite hours, the catch-up on load and
// the access type.

#include "meta/economy/lives/LifesManager.h"
#include "platform/signals/SignalBus.h"
#include "tests/meta/lives/ServerClockRig.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using meta::LifesManager;
using State = meta::LifesManager::ELifeState;
using save::GameState;
using ::testing::ElementsAre;
using test_support::BackendServerFixture;

// Exercises the lives counter with five lives and one minute per life, through signals, direct
// calls and frames. Start builds the clock, then the counter, and clears the counts announced so
// far. Tests then check the state, the lives, the time left and what the profile holds. One saved
// time serves two purposes: in the past it marks where the running period began, in the future it
// marks the end of infinite time.
class LifesManagerTest : public test_support::HostFixture {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    LifesManagerTest() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<meta::LifesChangedSignal>();
        token = bus.Subscribe<meta::LifesChangedSignal>([this](const meta::LifesChangedSignal& s) { counts.push_back(s.Count); });
    }
    void TearDown() override {
        if (lifes) lifes->Dispose();
        rig.StopClock();
        HostFixture::TearDown();
    }
    void Start() {
        rig.StartClock(bus);
        // Five lives and a rest time of one minute: the countdown begins at 60 seconds.
        lifes = std::make_unique<LifesManager>(bus, rig.saves, LifesManager::Settings{5, 1}, *rig.clock, &rig.game);
        lifes->Initialize();
        counts.clear();
    }
    // Plays frames of one second by default. The clock ticks before the counter, so the countdown
    // works with the current frame's time.
    void Frames(int count, float dt = 1.0f) {
        for (int i = 0; i < count; ++i) {
            Step(1, dt);
            rig.clock->Tick();
            lifes->Tick();
        }
    }
    void Change(GameState from, GameState to) {
        // The game's state changes before the signal is fired, so a listener asking for it gets
        // the new one.
        rig.game.state = to;
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }
    // The server's start time in the unit the profile stores; saved times in the tests are offsets
    // from it.
    double StartSeconds() const { return meta_test::Seconds1900(meta_test::ServerClockRig::kStartMs); }

    static BackendServerFixture* server;
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    std::vector<int> counts;
    meta_test::ServerClockRig rig{*server};
    std::unique_ptr<LifesManager> lifes;
};

BackendServerFixture* LifesManagerTest::server = nullptr;

TEST_F(LifesManagerTest, ALossFromFullStartsTheCountdownThatGivesTheLifeBack) {
    Start();
    ASSERT_EQ(lifes->State(), State::Full);
    ASSERT_TRUE(lifes->IsInitialized());
    Change(GameState::Gameplay, GameState::GameOver);
    EXPECT_EQ(lifes->State(), State::NotFull);
    EXPECT_FLOAT_EQ(lifes->CurrentLastTime(), 60);
    // The moment of the loss is saved as the start of the period, so a later load can count from
    // it.
    EXPECT_DOUBLE_EQ(rig.saves.profile.GetLastPlayingTime(), rig.Now());
    Change(GameState::PreGameplay, GameState::Menu);  // only leaving Gameplay costs
    // One frame more than the 60 seconds needed, so the period is certain to have ended. The
    // countdown then reads -1, as nothing is left to restore.
    Frames(61);
    EXPECT_EQ(lifes->State(), State::Full);
    EXPECT_EQ(lifes->CurrentLastTime(), -1);
    EXPECT_THAT(counts, ElementsAre(4, 5));
    EXPECT_EQ(rig.saves.profile.GetLastLifeCount(), 5);
}

TEST_F(LifesManagerTest, InfiniteHoursFillTheLivesAndEndInFull) {
    Start();
    lifes->LoseLife();
    // 0.01 hours are 36 seconds. They fill the 4 lives to 5, and the saved time becomes the end of
    // the infinite time, 36 seconds ahead.
    lifes->AddInfinityLifeHours(0.01f);  // 36 s
    EXPECT_TRUE(lifes->IsInfinity());
    EXPECT_EQ(lifes->CurrentLifesCount(), 5);
    EXPECT_NEAR(rig.saves.profile.GetLastPlayingTime(), rig.Now() + 36, 0.01);
    lifes->LoseLife();
    EXPECT_EQ(lifes->CurrentLifesCount(), 5);
    Frames(37);
    EXPECT_EQ(lifes->State(), State::Full);
    // Infinite lives are announced as the largest int, not as 5. The loss during that time
    // announces nothing, and its end announces the real count.
    EXPECT_THAT(counts, ElementsAre(4, std::numeric_limits<int>::max(), 5));
}

TEST_F(LifesManagerTest, TheLoadCatchesUpWholePeriodsAndAQuitInALevelCostsOne) {
    struct Case {
        int count;
        double secondsAgo;
        GameState saved;
        State state;
        int loaded;
    };
    // 210 seconds hold three whole minutes, so 2 lives become 5 and the rest is dropped at full.
    // 90 seconds hold one: 3 lives. 30 seconds hold none, and the quit in Gameplay takes 4 down to
    // 3.
    for (const Case& c : {Case{2, 210, GameState::Menu, State::Full, 5}, Case{2, 90, GameState::Menu, State::NotFull, 3},
                          Case{4, 30, GameState::Gameplay, State::NotFull, 3}}) {
        rig.saves.profile.SetLastLifeCount(c.count);
        rig.saves.profile.SetLastPlayingTime(StartSeconds() - c.secondsAgo);
        // Each case writes all three saved values, because the profile keeps what the previous
        // case left in it.
        rig.saves.profile.SetLastGameState(c.saved);
        Start();
        EXPECT_EQ(lifes->State(), c.state) << c.secondsAgo;
        EXPECT_EQ(lifes->CurrentLifesCount(), c.loaded) << c.secondsAgo;
        lifes->Dispose();
        lifes.reset();
        rig.StopClock();
    }
}

TEST_F(LifesManagerTest, AStoredEndInTheFutureIsInfiniteTimeLeft) {
    rig.saves.profile.SetLastLifeCount(1);
    // A time 100 seconds ahead cannot be the start of a period, so the load reads it as infinite
    // time with 100 seconds left, whatever the saved count.
    rig.saves.profile.SetLastPlayingTime(StartSeconds() + 100);
    Start();
    EXPECT_TRUE(lifes->IsInfinity());
    EXPECT_FLOAT_EQ(lifes->CurrentLastTime(), 100);
}

TEST_F(LifesManagerTest, TheEnergyAccessTypeIgnoresTheGameStates) {
    Start();
    lifes->SetAccessType(save::EGameAccessType::Energy);
    // The same change cost a life in the first test; under the Energy type it leaves the count at
    // 5.
    Change(GameState::Gameplay, GameState::GameOver);
    EXPECT_EQ(lifes->CurrentLifesCount(), 5);
    lifes->RestoreLife();  // only in NotFull
    lifes->IncrementCountLife();
    EXPECT_EQ(lifes->NotEnoughLife(), -1);
    // A rest time of zero is refused in the constructor, before any countdown could run with it.
    EXPECT_THROW(LifesManager(bus, rig.saves, LifesManager::Settings{5, 0}, *rig.clock), std::invalid_argument);
}

}  // namespace
