// The level-play states: the opening of a level, the first tap, the failure
// routine with its booster advice (and extra time cutting it short), and
// the comics state without a scene manager.

#include "tests/support/AnalyticsWire.h"
#include "tests/app/LevelFlowStatesFixture.h"

#include "app/states/GameOverState.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/LevelSettings.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/wallet/CoinManager.h"
#include "meta/economy/IBoosterManager.h"
#include "tests/support/FakeBoosters.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "platform/random/Random.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/BriefingWindowJson.h"
#include "ui/windows/level/IAdviceResult.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/base/ITutorialWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using save::GameState;
using ::testing::ElementsAre;

namespace {

using Booster = test_support::FakeBoosterManager::Booster;

// The offer window as a recording window, with the answer the test gives.
class AdviceWindow final : public test_support::RecordingWindow, public ui::IAdviceResult {
public:
    // The name is the real offer window's, so code that asks the window manager for the offer by
    // class name gets this window instead.
    static constexpr std::string_view ClassName = ui::BonusBoosterWindow::ClassName;
    AdviceWindow() : RecordingWindow(std::string(ClassName)) {}
    bool AdviceAccepted() const override { return accepted; }
    // The default is a refusal. A test that wants the offer accepted sets this before it hides the
    // window.
    bool accepted = false;
};

// The type goes into both halves of the settings, the owned count into the player's half and the
// unlock level into the balance half. MakeBooster(SuperWorker, 1, 2) is one owned SuperWorker with
// unlock level 2.
Booster MakeBooster(core::BoosterType type, int owned, int unlockLevel) {
    meta::BoosterSettings settings;
    settings.PlayerSettings = {type, owned, 0, 0};
    settings.BalanceSettings = {unlockLevel, type, {}, {}};
    return Booster(settings);
}

// Adds the bonus, achievement and sound signals to the event list in which the state changes are
// also recorded, so one list shows the order across all of them. The helpers start a loss and read
// back what the windows were opened with.
class LevelPlayStatesTest : public app_test::LevelFlowStatesFixture {
protected:
    void SetUp() override {
        BuildFlow();
        auto& bus = container->Bus();
        tokens.push_back(bus.Subscribe<meta::UpdateBonusSignal>(
            [this](const meta::UpdateBonusSignal& s) { events.push_back("bonus:" + std::to_string(static_cast<int>(s.BonusType))); }));
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>([this](const meta::AchievementEventSignal& s) {
            // Enum values are written as numbers, so event type 2 for level 7 reads
            // "achievement:2:7". The at call throws if the signal carries no parameter, which
            // fails the test instead of reading past the end.
            events.push_back("achievement:" + std::to_string(static_cast<int>(s.EventType)) + ":" + s.Param.at(0));
        }));
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignalMusicCrowdingOut>(
            [this](const fx::UIAudioPlaySignalMusicCrowdingOut& s) {
                // std::to_string writes a delay of 1 as "1.000000", and the first three characters
                // leave "1.0". Clip 18 with that delay is recorded as "sound:18/1.0".
                events.push_back("sound:" + std::to_string(static_cast<int>(s.AudioClip)) + "/" +
                                 std::to_string(s.ReturnMusicDelay).substr(0, 3));
            }));
        tokens.push_back(bus.Subscribe<fx::UIAudioStopSignalMusicCrowdingIn>(
            [this](const fx::UIAudioStopSignalMusicCrowdingIn&) { events.push_back("sound stop"); }));
        // Whatever was recorded while the flow was being built is dropped, so tests can match the
        // whole list from its first entry.
        events.clear();
    }

    // The wait is read from the bound settings, so the tests step relative to it and keep working
    // when its length changes.
    float WaitingTime() { return container->Resolve<app::GameOverState::Settings>().WaitingTime; }
    save::ISaveStorage& Profile() { return saveManager.profile; }
    test_support::FakeBoosterManager& Boosters() { return container->Resolve<test_support::FakeBoosterManager>(); }

    // From Gameplay into GameOver with the record of `level`.
    void Lose(int level, bool vanLocked = false) {
        // The move to Gameplay is skipped when the game is already there, so a second loss after
        // extra time adds no extra state change.
        if (Game().GetCurrentState() != GameState::Gameplay) Game().ChangeState(GameState::Gameplay);
        // The lost level travels as the state's argument, apart from the profile's current level.
        // The two can differ, and the five-streak test relies on that.
        Game().ChangeState(GameState::GameOver, {level::LevelSettings{.Level = level, .ProductionVanBoosterLocked = vanLocked}});
    }

    // A briefing opened without arguments gives nullopt, which the tests read as no
    // recommendation. Arguments of another type make any_cast throw.
    std::optional<ui::BriefingWindow::BriefingRecommendedBooster> BriefingRecommendation() {
        const auto& args = ShownWith(ui::BriefingWindow::ClassName);
        if (args.empty()) return std::nullopt;
        return std::any_cast<ui::BriefingWindow::WindowParams>(args.front()).RecommendedBooster;
    }
    // The offer's recording window with the test's answer, made before anything names the class.
    AdviceWindow& AddAdvice() {
        auto* advice = dynamic_cast<AdviceWindow*>(&test_support::RecordingWindowIn<AdviceWindow>(Windows(), container->Bus()));
        // The cast gives null when the window under this name is not an AdviceWindow. Throwing
        // here names the cause, where going on would dereference null.
        if (advice == nullptr) throw std::logic_error("a plain recording window took the offer's name first");
        return *advice;
    }
    ui::BonusBoosterWindow::WindowParams Advice() {
        // The argument list must not be empty here, so tests assert that the offer is showing
        // before they call this.
        return std::any_cast<ui::BonusBoosterWindow::WindowParams>(ShownWith(ui::BonusBoosterWindow::ClassName).front());
    }

    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(LevelPlayStatesTest, BoosterApplyingOpensTheLevelAndHandsOverToPreGameplayWhenTheBoostersAreApplied) {
    // Both loading windows are opened first, so that finding them hidden afterwards proves that
    // the state closed them.
    Open(ui::LoadingLevelWindow::ClassName);
    Open(ui::InfinityLoadingWindow::ClassName);
    Game().ChangeState(GameState::BoosterApplying, {12, platform::engine::Vector2{1, 2}});
    EXPECT_TRUE(Game().GetCurrentStateEntity()->IsReady());
    EXPECT_FALSE(Showing(ui::LoadingLevelWindow::ClassName));
    EXPECT_FALSE(Showing(ui::InfinityLoadingWindow::ClassName));
    EXPECT_EQ(container->Resolve<test_support::FakeBoosterHandler>().LastLevel(), 12);
    EXPECT_EQ(Game().GetCurrentState(), GameState::BoosterApplying);  // never from within Start

    // The boosters' completion is acted on in the next frame, which is what moves the game on.
    Step();
    EXPECT_EQ(Game().GetCurrentState(), GameState::PreGameplay);
    // ElementsAre matches the whole list in order, so an extra signal would fail too. Each change
    // announces its start before it is reported as done, and the bonus update follows only once
    // PreGameplay has been entered.
    EXPECT_THAT(events, ElementsAre("start:Empty>BoosterApplying", "changed:Empty>BoosterApplying",
                                    "start:BoosterApplying>PreGameplay", "changed:BoosterApplying>PreGameplay",
                                    "bonus:2"));
    EXPECT_FALSE(container->Resolve<app::GamePauseManager>().IsPaused());
}

// The state is left before any frame has run, while the completion is still outstanding. Had it
// survived, the two steps would have pulled the game from Menu into PreGameplay.
TEST_F(LevelPlayStatesTest, LeavingBoosterApplyingEarlyDropsTheBoosterCompletion) {
    Game().ChangeState(GameState::BoosterApplying, {3, platform::engine::Vector2{}});
    Game().ChangeState(GameState::Menu);
    Step(2);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
}

TEST_F(LevelPlayStatesTest, FirstLevelStartIsReportedOnceEver) {
    auto& analytics = container->Resolve<test_support::AnalyticsWire>();
    // PreGameplay is entered twice with Gameplay between, so the second entry has the chance to
    // report again and must not.
    Game().ChangeState(GameState::PreGameplay);
    Game().ChangeState(GameState::Gameplay);
    Game().ChangeState(GameState::PreGameplay);
    EXPECT_EQ(analytics.CallsOf("FirstInteractionLevelStarted").size(), 1u);
    EXPECT_TRUE(Profile().GetFirstEventLevelStarted());
    // One element means exactly one save for both entries, made with the flag false.
    EXPECT_THAT(saveManager.saves, ElementsAre(false));
}

// One row of input: what the pointer does, which windows are showing, and whether a single frame
// should then start play.
struct TapCase {
    const char* name;
    bool down;
    bool overUI;
    const char* levelWindow;   // shown on the level window manager, or nullptr
    bool loadingShowing;       // the common LoadingLevelWindow
    bool startsPlay;
};

class PreGameplayInputTest : public LevelPlayStatesTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PreGameplayInputTest, StartsPlayOnlyOnAQualifyingInput) {
    const TapCase& c = GetParam();
    Game().ChangeState(GameState::PreGameplay);
    // The tutorial, comics and pause windows go to the level's window manager, while the loading
    // window goes to the common one. The state has to take both into account.
    if (c.levelWindow != nullptr) levelWindows->Show(test_support::RecordingWindowIn(*levelWindows, container->Bus(), c.levelWindow));
    if (c.loadingShowing) Open(ui::LoadingLevelWindow::ClassName);
    // The pointer is set after PreGameplay has been entered, so the step below is the first frame
    // to see it.
    pointer.down = c.down;
    pointer.overUI = c.overUI;
    Step();
    EXPECT_EQ(Game().GetCurrentState(), c.startsPlay ? GameState::Gameplay : GameState::PreGameplay);
}

// A showing tutorial or comics bubble starts play without a tap, while a pause window blocks even
// a tap. The last two rows show that the loading window overrules both ways of starting. The row
// names become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreGameplayInputTest,
    ::testing::Values(TapCase{"Tap", true, false, nullptr, false, true},
                      TapCase{"NoTap", false, false, nullptr, false, false},
                      TapCase{"TapOverUI", true, true, nullptr, false, false},
                      TapCase{"TapWhilePaused", true, false, "PauseWindow", false, false},
                      TapCase{"TutorialShowing", false, false, "TutorialWindow", false, true},
                      TapCase{"ComicsBubbleShowing", false, false, "ComicsBubbleWindow", false, true},
                      TapCase{"TapWhileLoadingWindow", true, false, nullptr, true, false},
                      TapCase{"TutorialWhileLoadingWindow", false, false, "TutorialWindow", true, false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(LevelPlayStatesTest, FirstFailureOpensTheBriefingAfterTheWaitAndCountsIt) {
    Profile().SetCurrentLevel(7);
    // Two of this booster are owned, so the missing offer below comes from this being the first
    // failure and not from a lack of anything to offer.
    Boosters().boosters = {MakeBooster(core::BoosterType::Acceleration, 2, 1)};
    Lose(7);
    EXPECT_THAT(events, ::testing::Contains("achievement:2:7"));
    EXPECT_THAT(events, ::testing::Contains("sound:18/1.0"));
    // Entering GameOver announces the loss at once, but the failure is counted only when the wait
    // has ended.
    EXPECT_EQ(Profile().GetLevelsFailCount(), 0);

    // The two steps bracket the wait: the first stops 0.1 s short of it, and the second adds 0.2 s
    // to land 0.1 s past it.
    StepSeconds(WaitingTime() - 0.1f);
    EXPECT_FALSE(Showing(ui::BriefingWindow::ClassName));
    StepSeconds(0.2f);
    EXPECT_TRUE(Showing(ui::BriefingWindow::ClassName));
    EXPECT_TRUE(ShownWith(ui::BriefingWindow::ClassName).empty());
    EXPECT_FALSE(Showing(ui::BonusBoosterWindow::ClassName));
    EXPECT_EQ(Profile().GetLevelsFailCount(), 1);
    EXPECT_EQ(Profile().GetFailLevelCount(7, save::ELevelType::Current), 1);
}

TEST_F(LevelPlayStatesTest, FiveStreakLossCountsTheFailureButOpensNothing) {
    Profile().SetTypeLevel(save::ELevelType::Strike5);
    // The current level is 9 while the level lost is 4, so the count checked below must be filed
    // under the lost level and the Strike5 type.
    Profile().SetCurrentLevel(9);
    Lose(4);
    Game().ChangeState(GameState::Menu);  // the fail window sends the game on at once
    // The game is already in Menu when the wait runs out, and the failure is still counted.
    StepSeconds(WaitingTime() + 0.1f);
    EXPECT_THAT(events, ::testing::Not(::testing::Contains(::testing::StartsWith("achievement"))));
    EXPECT_EQ(Profile().GetLevelsFailCount(), 1);
    EXPECT_EQ(Profile().GetFailLevelCount(4, save::ELevelType::Strike5), 1);
    EXPECT_FALSE(Showing(ui::BriefingWindow::ClassName));
    EXPECT_FALSE(Showing(ui::BonusBoosterWindow::ClassName));
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
}

TEST_F(LevelPlayStatesTest, ExtraTimeBeforeTheWaitEndsNeitherCountsAFailureNorOpensTheBriefing) {
    Profile().SetCurrentLevel(7);
    Lose(7);
    StepSeconds(WaitingTime() / 2);
    Game().ChangeState(GameState::Gameplay);  // extra time granted
    // Together with the half wait before it, this goes well past the moment at which the first
    // loss would have been counted.
    StepSeconds(WaitingTime() + 0.1f);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_EQ(Profile().GetLevelsFailCount(), 0);
    EXPECT_FALSE(Showing(ui::BriefingWindow::ClassName));

    // Losing again counts that loss once.
    Lose(7);
    StepSeconds(WaitingTime() + 0.1f);
    // A count of one shows that the interrupted routine left nothing behind that could add to the
    // second loss.
    EXPECT_EQ(Profile().GetLevelsFailCount(), 1);
    EXPECT_EQ(Profile().GetFailLevelCount(7, save::ELevelType::Current), 1);
    EXPECT_TRUE(Showing(ui::BriefingWindow::ClassName));
}

TEST_F(LevelPlayStatesTest, ThirdFailureAdvisesTheBoosterLastRecommendedForThisLevel) {
    Profile().SetCurrentLevel(7);
    // Two failures are already on record, so the loss below is the third.
    Profile().SetFailLevelCount(7, 2, save::ELevelType::Current);
    // The recommendation is stored for level 7, the level being lost. It wins over ownership: one
    // SuperWorker is owned against three Acceleration, yet SuperWorker is advised.
    Profile().SetBriefingRecommendedBooster(ui::BriefingWindow::BriefingRecommendedBooster{7, core::BoosterType::SuperWorker});
    Boosters().boosters = {MakeBooster(core::BoosterType::Acceleration, 3, 1),
                           MakeBooster(core::BoosterType::SuperWorker, 1, 2),
                           MakeBooster(core::BoosterType::QuickResources, 5, 7)};  // not unlocked yet
    auto& advice = AddAdvice();
    Lose(7);
    StepSeconds(WaitingTime() + 0.1f);
    ASSERT_TRUE(advice.IsShowing());
    EXPECT_EQ(Advice().BoosterType, core::BoosterType::SuperWorker);
    EXPECT_EQ(Advice().WindowState, ui::BonusBoosterWindow::EWindowState::Advice);
    EXPECT_FALSE(Advice().IsBonus);
    EXPECT_FALSE(Showing(ui::BriefingWindow::ClassName));

    // The answer is set before the window is hidden, because the routine goes on once the offer
    // has closed. The next frame opens the briefing with the accepted booster.
    advice.accepted = true;
    Windows().Hide(advice);
    Step();
    ASSERT_TRUE(Showing(ui::BriefingWindow::ClassName));
    ASSERT_TRUE(BriefingRecommendation().has_value());
    EXPECT_EQ(BriefingRecommendation()->BoosterType, core::BoosterType::SuperWorker);
}

TEST_F(LevelPlayStatesTest, WithoutAnEarlierRecommendationTheMostOwnedBoosterIsAdvisedAndStored) {
    Profile().SetCurrentLevel(7);
    // Four earlier failures make this the fifth, so the offer is not tied to the third loss alone.
    Profile().SetFailLevelCount(7, 4, save::ELevelType::Current);
    // ProductionVan has the highest count, 6, but is ruled out by the level's lock. StartPack and
    // SuperWorker tie at 3 and the one listed first is taken, while Acceleration with 1 falls
    // behind.
    Boosters().boosters = {MakeBooster(core::BoosterType::Acceleration, 1, 1),
                           MakeBooster(core::BoosterType::ProductionVan, 6, 1),  // locked by the level
                           MakeBooster(core::BoosterType::StartPack, 3, 1),
                           MakeBooster(core::BoosterType::SuperWorker, 3, 1)};
    auto& advice = AddAdvice();
    Lose(7, /*vanLocked=*/true);
    StepSeconds(WaitingTime() + 0.1f);
    ASSERT_TRUE(advice.IsShowing());
    EXPECT_EQ(Advice().BoosterType, core::BoosterType::StartPack);
    // The choice is stored together with its level, in the same record from which the previous
    // test's advice was taken.
    const auto stored = Profile().GetBriefingRecommendedBooster<ui::BriefingWindow::BriefingRecommendedBooster>();
    EXPECT_EQ(stored.Level, 7);
    EXPECT_EQ(stored.BoosterType, core::BoosterType::StartPack);

    Windows().Hide(advice);  // declined
    Step();
    EXPECT_TRUE(Showing(ui::BriefingWindow::ClassName));
    // The recommendation stays out of the briefing after a refusal, even though it was stored when
    // the offer was made.
    EXPECT_TRUE(ShownWith(ui::BriefingWindow::ClassName).empty());
}

TEST_F(LevelPlayStatesTest, WithNothingOwnedAndNoCoinsTheBriefingWaitsForTheAdviceAndTheStore) {
    Profile().SetCurrentLevel(7);
    Profile().SetFailLevelCount(7, 2, save::ELevelType::Current);
    Boosters().boosters = {MakeBooster(core::BoosterType::Acceleration, 0, 1)};
    // With none owned and 10 coins the booster cannot be bought either, but an offer is still
    // made.
    container->Resolve<meta::CoinManager>().SetCoins(10);
    auto& advice = AddAdvice();
    Lose(7);
    StepSeconds(WaitingTime() + 0.1f);
    ASSERT_TRUE(advice.IsShowing());
    EXPECT_EQ(Advice().BoosterType, core::BoosterType::Acceleration);

    // The store is opened while the offer is still showing, so there is no frame in which both are
    // closed and the briefing could slip in.
    Open(ui::PremiumMarketWindow::ClassName);  // the advice opened the store
    advice.accepted = true;
    Windows().Hide(advice);
    // Three frames pass with the offer closed and the store open, which shows that the briefing
    // waits for the store as well.
    Step(3);
    EXPECT_FALSE(Showing(ui::BriefingWindow::ClassName));
    Hide(ui::PremiumMarketWindow::ClassName);
    Step();
    EXPECT_TRUE(Showing(ui::BriefingWindow::ClassName));
    // The offer was accepted, but the player still owns none and cannot pay, so the briefing opens
    // without a recommendation.
    EXPECT_TRUE(ShownWith(ui::BriefingWindow::ClassName).empty());
}

TEST_F(LevelPlayStatesTest, AffordableAdviceAcceptedRecommendsItInTheBriefing) {
    Profile().SetCurrentLevel(7);
    Profile().SetFailLevelCount(7, 2, save::ELevelType::Current);
    Boosters().boosters = {MakeBooster(core::BoosterType::Acceleration, 0, 1),
                           MakeBooster(core::BoosterType::StartPack, 0, 1)};
    // Sixty coins cover StartPack at 50 but not Acceleration at 100, so StartPack is advised
    // although Acceleration comes first in the list.
    container->Resolve<meta::CoinManager>().SetCoins(60);  // StartPack 50, Acceleration 100
    auto& advice = AddAdvice();
    Lose(7);
    StepSeconds(WaitingTime() + 0.1f);
    ASSERT_TRUE(advice.IsShowing());
    EXPECT_EQ(Advice().BoosterType, core::BoosterType::StartPack);
    advice.accepted = true;
    Windows().Hide(advice);
    Step();
    // Accepting is enough for a recommendation here, because the booster can be paid for even
    // though none is owned.
    ASSERT_TRUE(BriefingRecommendation().has_value());
    EXPECT_EQ(BriefingRecommendation()->BoosterType, core::BoosterType::StartPack);
}

TEST_F(LevelPlayStatesTest, LeavingGameOverStopsTheFailureSoundButNotTheRoutine) {
    Profile().SetCurrentLevel(2);
    Lose(2);
    // The events of the loss itself are dropped, so the list below holds only what leaving
    // GameOver causes. The sound stops between the start of the change and its completion.
    events.clear();
    Game().ChangeState(GameState::Menu);
    EXPECT_THAT(events, ElementsAre("start:GameOver>Menu", "sound stop", "changed:GameOver>Menu"));
    // Going to Menu lets the routine run to its end, unlike the return to Gameplay in the
    // extra-time test, which cancels it.
    StepSeconds(WaitingTime() + 0.1f);
    EXPECT_EQ(Profile().GetLevelsFailCount(), 1);
    EXPECT_TRUE(Showing(ui::BriefingWindow::ClassName));
}

TEST_F(LevelPlayStatesTest, GameplayIsReadyAtOnceVictoryNever) {
    Game().ChangeState(GameState::Gameplay);
    EXPECT_TRUE(Game().GetCurrentStateEntity()->IsReady());
    Game().ChangeState(GameState::Victory);
    // Readiness is checked after three frames, so a Victory state that became ready shortly after
    // its start would be caught too.
    Step(3);
    EXPECT_FALSE(Game().GetCurrentStateEntity()->IsReady());
}

TEST_F(LevelPlayStatesTest, ComicsWithoutASceneManagerKeepsTheSpinnerUp) {
    Game().ChangeState(GameState::Comics);
    // The spinner must still be up after several frames, and the state must not report itself
    // ready in the meantime.
    Step(3);
    EXPECT_TRUE(Showing(ui::InfinityLoadingWindow::ClassName));
    EXPECT_FALSE(Game().GetCurrentStateEntity()->IsReady());
}

}  // namespace
