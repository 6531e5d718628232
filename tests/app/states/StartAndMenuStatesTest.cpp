// The start and menu states without a scene stack: the profile values the
// first state initialises, the menu's loading window and arguments, and the
// level-loading state's choice of level and scene, its hand-over arguments,
// the attention spot and a level that cannot be played.

#include "tests/app/LevelFlowStatesFixture.h"

#include "app/states/LevelLoadFailedSignal.h"
#include "app/states/LevelLoadingState.h"
#include "app/states/MenuState.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/CountingAdSystem.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/LoadingLevelWindow.h"

#include <gmock/gmock.h>
#include "tests/support/FakeBoosters.h"

#include <gtest/gtest.h>

using save::GameState;
using save::ELevelType;
using core::GameLevelGroup;

namespace {

// Drives the start, menu and level-loading states through ChangeState and checks what they leave
// in the profile, the shown windows, the recorded events and the log. Each fixture test begins
// after BuildFlow, which has already entered Empty once. A test writes its profile values before
// the ChangeState whose state has to read them, and Step then lets that state finish and hand
// over. Signals fired on the container's bus between those two calls reach the loading state,
// which is how load failures and attention spots arrive.
class StartAndMenuStatesTest : public app_test::LevelFlowStatesFixture {
protected:
    void SetUp() override { BuildFlow(); }
    save::ISaveStorage& Profile() { return saveManager.profile; }
};

TEST_F(StartAndMenuStatesTest, EmptyStateInitialisesTheProfileOnlyWhereItHasNoValue) {
    // Build entered Empty once already; the second start on the same profile
    // changes nothing.
    EXPECT_EQ(Profile().GetCurrentLevel(), 0);
    // Has proves that a value was written; a level of 0 alone could as well be what a getter gives
    // for an absent key.
    EXPECT_TRUE(Profile().Has("current_level"));
    EXPECT_TRUE(Profile().Has("last_time"));
    EXPECT_TRUE(Profile().Has("last_gameState"));
    const auto lives = Profile().GetEnergyManagerSettings<meta::EnergyManager::GameSettings>();
    ASSERT_TRUE(lives.has_value());
    EXPECT_EQ(lives->CurrentCount, 5);
    // The lives' restore clock starts from the same time value that is stored as the last playing
    // time.
    EXPECT_DOUBLE_EQ(lives->LastRestoreTime, Profile().GetLastPlayingTime());

    // Both values differ from the ones a first start leaves, so an overwrite on re-entry would
    // show, for example as 8 going back to 0.
    Profile().SetCurrentLevel(8);
    Profile().SetLastPlayingTime(12.5);
    // Passing through Menu makes the next change a fresh entry into Empty.
    Game().ChangeState(GameState::Menu);
    Game().ChangeState(GameState::Empty);
    EXPECT_EQ(Profile().GetCurrentLevel(), 8);
    EXPECT_DOUBLE_EQ(Profile().GetLastPlayingTime(), 12.5);
    // Still the time of the first start and not the 12.5 set above: lives settings that exist are
    // not rebuilt from the last playing time.
    EXPECT_DOUBLE_EQ(Profile().GetEnergyManagerSettings<meta::EnergyManager::GameSettings>()->LastRestoreTime,
                     lives->LastRestoreTime);
}

TEST_F(StartAndMenuStatesTest, EmptyStateWaitsForAnInitialisedSceneManager) {
    // Five ticks rule out a state that merely needs a few frames before it moves on.
    Step(5);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Empty);
    EXPECT_FALSE(Game().GetCurrentStateEntity()->IsReady());
}

TEST_F(StartAndMenuStatesTest, FirstMenuShowsTheSpinnerAndAFailedSwitchLeavesItUp) {
    // The previous state here is Empty, which is what selects the spinner; coming from Gameplay
    // selects the level-loading window instead.
    Game().ChangeState(GameState::Menu, {app::MenuState::MenuStateArguments{app::MenuState::ETab::Teams}});
    auto& menu = static_cast<app::MenuState&>(*Game().GetCurrentStateEntity());
    EXPECT_EQ(menu.GetArguments(), app::MenuState::ETab::Teams);
    EXPECT_TRUE(menu.IsReady());  // the switch failed: ready at once
    EXPECT_TRUE(Showing(ui::InfinityLoadingWindow::ClassName));
    EXPECT_FALSE(Showing(ui::LoadingLevelWindow::ClassName));
    EXPECT_EQ(container->Resolve<test_support::CountingAdSystem>().interstitialRequests, 0);
}

TEST_F(StartAndMenuStatesTest, MenuAfterALevelShowsTheLevelLoadingWindowAndIgnoresOtherArguments) {
    Game().ChangeState(GameState::Gameplay);
    // A payload of the wrong type is not an error: the menu falls back to the Home tab.
    Game().ChangeState(GameState::Menu, {std::string("not arguments")});
    auto& menu = static_cast<app::MenuState&>(*Game().GetCurrentStateEntity());
    EXPECT_EQ(menu.GetArguments(), app::MenuState::ETab::Home);
    EXPECT_TRUE(Showing(ui::LoadingLevelWindow::ClassName));
    // any_cast throws unless the window was given exactly WindowParams, so this line checks the
    // argument's type as well as reading it.
    const auto params = std::any_cast<ui::LoadingLevelWindow::WindowParams>(ShownWith(ui::LoadingLevelWindow::ClassName).at(0));
    EXPECT_EQ(params.WindowType, ui::LoadingLevelWindow::EWindowType::Simple);
}

// One row of the naming rule: the type gives the prefix, then comes the level number, then the
// group letter, which is left out for group A.
struct SceneNameCase {
    ELevelType type;
    int level;
    GameLevelGroup group;
    const char* name;
};

TEST(LevelSceneNameTest, FollowsTheLevelTypeNumberAndGroup) {
    // Strike5, 3 and B give "strike_level_" + "3" + "B". Level 12 is "level_12" in group A but
    // "level_12C" in group C, and Random shares the plain "level_" prefix with Current.
    for (const SceneNameCase& c : {SceneNameCase{ELevelType::Current, 12, GameLevelGroup::A, "level_12"},
                                   SceneNameCase{ELevelType::Current, 12, GameLevelGroup::C, "level_12C"},
                                   SceneNameCase{ELevelType::Strike5, 3, GameLevelGroup::B, "strike_level_3B"},
                                   SceneNameCase{ELevelType::Halloween, 7, GameLevelGroup::A, "halloween_event_level_7"},
                                   SceneNameCase{ELevelType::Random, 40, GameLevelGroup::E, "level_40E"}}) {
        EXPECT_EQ(app::LevelLoadingState::LevelSceneName(c.type, c.level, c.group), c.name);
    }
}

struct LevelPickCase {
    ELevelType type;
    int expected;
    ui::LoadingLevelWindow::EWindowType window;
};

TEST_F(StartAndMenuStatesTest, LevelLoadingPicksTheLevelByTypeAndHandsItOn) {
    // The four numbers are distinct, so reading the wrong profile field cannot pass unnoticed.
    // Previous has no field of its own: it is the current level less one, 10 - 1 = 9.
    Profile().SetCurrentLevel(10);
    Profile().SetRandomLevel(21);
    Profile().SetStrikeLevel(3);
    Profile().SetHalloweenLevel(4);
    using W = ui::LoadingLevelWindow::EWindowType;
    for (const LevelPickCase& c : {LevelPickCase{ELevelType::Current, 10, W::Simple},
                                   LevelPickCase{ELevelType::Previous, 9, W::Simple},
                                   LevelPickCase{ELevelType::Random, 21, W::Challenge},
                                   LevelPickCase{ELevelType::Strike5, 3, W::Simple},
                                   LevelPickCase{ELevelType::Halloween, 4, W::Simple}}) {
        // The type has to be in the profile before the state is entered, because the level and the
        // window are chosen on entry.
        Profile().SetTypeLevel(c.type);
        Game().ChangeState(GameState::LevelLoading);
        const auto params =
            std::any_cast<ui::LoadingLevelWindow::WindowParams>(ShownWith(ui::LoadingLevelWindow::ClassName).at(0));
        EXPECT_EQ(params.WindowType, c.window) << c.expected;
        std::vector<bool> pauses;
        // Declared after pauses, so the subscription token is destroyed before the vector its
        // handler writes to.
        auto watch = container->Bus().Subscribe<app::GamePauseChangedSignal>(
            [&pauses](const app::GamePauseChangedSignal& s) { pauses.push_back(s.Flag); });
        // Drops the events of entering LevelLoading, so that front() is the first transition made
        // by Step.
        events.clear();
        Step();  // no scene manager: moves on at the first tick, paused
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "start:LevelLoading>BoosterApplying");
        ASSERT_FALSE(pauses.empty());
        EXPECT_TRUE(pauses.front());
        EXPECT_EQ(container->Resolve<test_support::FakeBoosterHandler>().LastLevel(), c.expected);
        // Leaves the level flow so that the next row enters LevelLoading anew.
        Game().ChangeState(GameState::Menu);
    }
}

TEST_F(StartAndMenuStatesTest, ALevelThatCannotBePlayedGoesBackToTheMenu) {
    Profile().SetCurrentLevel(6);
    Game().ChangeState(GameState::LevelLoading);
    // The failure arrives after entry and before the first tick; the state acts on it at that
    // tick.
    container->Bus().Fire(app::LevelLoadFailedSignal{"no goal can be read"});
    app_test::RecordedLog log;
    events.clear();
    Step();
    ASSERT_FALSE(events.empty());
    // Without the failure this first event would be LevelLoading>BoosterApplying.
    EXPECT_EQ(events.front(), "start:LevelLoading>Menu") << "the level is not opened";
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("Level 6 failed to load: no goal can be read")));
}

TEST_F(StartAndMenuStatesTest, NegativeLevelIsAssertedAndLoadsLevelZero) {
    // The level before 0 would be -1; it is reported in the log and replaced by 0, so loading
    // still goes on.
    Profile().SetTypeLevel(ELevelType::Previous);
    Profile().SetCurrentLevel(0);
    // Created before the state is entered, because the message is written during entry and not
    // during the tick.
    app_test::RecordedLog log;
    Game().ChangeState(GameState::LevelLoading);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("Scene number below zero, fix random selector.")));
    Step();
    EXPECT_EQ(container->Resolve<test_support::FakeBoosterHandler>().LastLevel(), 0);
}

TEST_F(StartAndMenuStatesTest, LevelLoadingSetsTheHintFlagAndClearsSkipComics) {
    // Takes a level that the settings list as a hint level; with an empty list, level 1 stands in
    // and the flag is expected to stay false.
    Profile().SetCurrentLevel(Game().GetGameSettings().HintTutorialLevels.empty()
                                  ? 1
                                  : Game().GetGameSettings().HintTutorialLevels.front());
    const bool hintLevel = !Game().GetGameSettings().HintTutorialLevels.empty();
    // The flag needs both this profile switch and a listed level. The second half of the test
    // turns only the switch off, keeps the level and expects false.
    Profile().SetIsHintTutorial(true);
    Profile().SetSkipComics(true);
    Game().ChangeState(GameState::LevelLoading);
    EXPECT_EQ(Profile().GetIsCurrentLevelWithHintTutorial(), hintLevel);
    EXPECT_FALSE(Profile().IsSkipComics());

    Game().ChangeState(GameState::Menu);
    Profile().SetIsHintTutorial(false);
    Game().ChangeState(GameState::LevelLoading);
    EXPECT_FALSE(Profile().GetIsCurrentLevelWithHintTutorial());
}

TEST_F(StartAndMenuStatesTest, TheLastAttentionSpotBeforeTheHandOverWins) {
    Game().ChangeState(GameState::LevelLoading);
    container->Bus().Fire(std::make_shared<app::SetupAttentionSpotSignal>(app::SetupAttentionSpotSignal{{1, 2}}));
    container->Bus().Fire(std::make_shared<app::SetupAttentionSpotSignal>(app::SetupAttentionSpotSignal{{5, -3}}));
    auto& loading = static_cast<app::LevelLoadingState&>(*Game().GetCurrentStateEntity());
    // The later spot replaces the earlier one: the result is {5, -3}, not a sum with {1, 2}.
    EXPECT_EQ(loading.GetAttentionPoint(), (platform::engine::Vector2{5, -3}));
    loading.Dispose();  // unsubscribes
    container->Bus().Fire(std::make_shared<app::SetupAttentionSpotSignal>(app::SetupAttentionSpotSignal{{9, 9}}));
    EXPECT_EQ(loading.GetAttentionPoint(), (platform::engine::Vector2{5, -3}));
}

}  // namespace
