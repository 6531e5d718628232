// The fail window from its shipped template in a level scene: the goals as
// far as they got, the extra-time offer read anew at each show, buy charging
// once per show, the ad answers, the warning bubble, and the ways out.
#include "tests/support/AnalyticsWire.h"
#include "tests/ui/windows/level/LevelWindowFixture.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using FailType = ui::FailWindow;

// Puts the fail window over a chosen set of goals and notes the seconds that each
// IncreaseLevelTimeSignal carries. A test builds the level first, then calls ShowFail, then taps.
class FailWindowTest : public LevelWindowFixture {
protected:
    FailWindowTest() {
        // The base constructor leaves the state at Menu; buying works only in gameplay, as the
        // last test shows.
        gameState.state = GameState::Gameplay;
        Build({});
        // The project's bus exists only after Build, so the subscription has to come second. The
        // token is a member of this class and so goes before the base destructor disposes the
        // project.
        tokens.push_back(project->Bus().Subscribe<ui::IncreaseLevelTimeSignal>(
            [this](const ui::IncreaseLevelTimeSignal& s) { granted.push_back(s.Value); }));
    }
    // The settings go in before the goals, because the goal manager is built on them. Definitions
    // and goals are matched by index, so both lists need the same order and length.
    void BuildWithGoals(level::LevelSettings settings, std::vector<std::unique_ptr<level::IGoal>> goals) {
        SetLevel(settings);
        BuildLevel(std::move(goals));
    }
    // One goal with 4 of 10 still missing, for the tests that don't look at the goals.
    void BuildPlain() {
        std::vector<std::unique_ptr<level::IGoal>> goals;
        goals.push_back(std::make_unique<CountGoal>("A", 10, 4));
        BuildWithGoals(level::LevelSettings{.GoalDefinitions = {"type=count"}}, std::move(goals));
    }
    // The steps let the show finish, so a tap that follows meets a window at rest.
    void ShowFail(int tryCount) {
        Level().Show<FailType>({FailType::WindowParams{tryCount}});
        Step(30);
    }

    std::vector<float> granted;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// The window shows total minus missing: A has 10 - 4 = 6, hence 6/10, and D has 8 - 8 = 0, hence
// 0/8.
TEST_F(FailWindowTest, GoalsShowWhatWasAchievedAndHiddenOnesTakeNoSlot) {
    std::vector<std::unique_ptr<level::IGoal>> goals;
    goals.push_back(std::make_unique<CountGoal>("A", 10, 4));
    goals.push_back(std::make_unique<CountGoal>("B", 5, 5));
    goals.push_back(std::make_unique<CountGoal>("C", 3, 0));
    goals.push_back(std::make_unique<CountGoal>("D", 8, 8));
    goals.push_back(std::make_unique<CountGoal>("E", 2, 1));
    level::LevelSettings settings;
    // Hiding comes from the definition's text: the goal B itself answers false to IsHidden.
    settings.GoalDefinitions = {"type=count", "type=count\nhidden=true", "type=count", "type=count", "type=count"};
    BuildWithGoals(settings, std::move(goals));
    ShowFail(1);
    EXPECT_EQ(TextOf(Fail(), "Window/Goals/Slot0/Count"), "6/10");
    EXPECT_FALSE(Active(Fail(), "Window/Goals/Slot0/Complete"));
    EXPECT_EQ(TextOf(Fail(), "Window/Goals/Slot1/Count"), "3/3") << "B is hidden: C moves up";
    EXPECT_TRUE(Active(Fail(), "Window/Goals/Slot1/Complete"));
    EXPECT_EQ(TextOf(Fail(), "Window/Goals/Slot2/Count"), "0/8");
    EXPECT_EQ(Part(Fail(), "Window/Goals/Slot2/Icon").GetComponent<platform::ui::Image>()->sprite(), "goal_D");
    // A, C and D fill slots 0 to 2, so slot 3 stays empty even though E would fit: the limit is on
    // the goal's index, not on the slots in use.
    EXPECT_FALSE(Active(Fail(), "Window/Goals/Slot3")) << "E has the index 4, beyond the four slots";
    EXPECT_TRUE(Active(Fail(), "Window/Goals"));
    EXPECT_FALSE(Active(Fail(), "Window/Loading"));
}

TEST_F(FailWindowTest, TheOfferFollowsTheCurrentExtraTimeAtEveryShowAndThePriceIsTheSameAtEveryTry) {
    BuildPlain();
    ShowFail(1);
    EXPECT_EQ(TextOf(Fail(), "Window/Description"), "Keep playing with 30 more seconds");
    EXPECT_EQ(TextOf(Fail(), "Window/Buy/Price"), "90");
    Tap(Fail(), "Window/Buy");
    Step(30);
    EXPECT_EQ(granted, std::vector<float>{33.0f}) << "the offer names 30, a purchase grants 3 more";

    // Changed between two shows of the same window, so a text or grant kept from the first show
    // would fail below: 45 is offered and 45 + 3 = 48 granted.
    timeMarket.abTestTime = 45;
    ShowFail(3);
    EXPECT_EQ(TextOf(Fail(), "Window/Description"), "Keep playing with 45 more seconds");
    EXPECT_EQ(TextOf(Fail(), "Window/Buy/Price"), "90");
    // The price is asked for once per show, with the try number handed to the window.
    EXPECT_EQ(timeMarket.priceAsks, (std::vector<int>{1, 3}));
    Tap(Fail(), "Window/Buy");
    Step(30);
    EXPECT_EQ(granted, (std::vector<float>{33.0f, 48.0f}));
}

TEST_F(FailWindowTest, BuyChargesOncePerShowThoughItsButtonStaysLiveThroughTheHide) {
    BuildPlain();
    ShowFail(1);
    Tap(Fail(), "Window/Buy");
    // No step has run since the first tap, so the second one lands while the window is still on
    // its way out.
    ASSERT_TRUE(Fail().IsShowing()) << "hiding";
    Tap(Fail(), "Window/Buy");
    Step(30);
    EXPECT_EQ(timeMarket.purchases, 1);
    // One charge only: 1000 - 90 = 910.
    EXPECT_EQ(timeMarket.coins, 910);
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(interstitials.interstitialRequests, 0) << "a tap on an offer means no interstitial";
}

TEST_F(FailWindowTest, WithoutEnoughCoinsTheStoreDialogOpensOverTheWindowAndNoInterstitialFollows) {
    BuildPlain();
    // Below the price of 90, so the purchase is refused and no coins move.
    timeMarket.coins = 10;
    ShowFail(1);
    Tap(Fail(), "Window/Buy");
    Step(30);
    EXPECT_TRUE(Fail().IsShowing());
    ASSERT_TRUE(Dialog().IsShowing());
    // The localization fake returns the key as its own text, so the key stands here for the
    // translated header.
    EXPECT_EQ(Dialog().CurrentParams().HeaderText, "ui.popup.nogems.header") << "passed as the localised text";
    Tap(Dialog(), "Window/Slot0");
    EXPECT_EQ(store.opened, 1);
    Tap(Fail(), "Window/Close");
    Step(30);
    // The refused purchase still counts as a tap on an offer.
    EXPECT_EQ(interstitials.interstitialRequests, 0);
    EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::GameOver});
}

TEST_F(FailWindowTest, ASkippedAdGrantsTheTimeAndAFailedOneShowsTheErrorAndKeepsTheWindow) {
    BuildPlain();
    ShowFail(1);
    ASSERT_TRUE(Active(Fail(), "Window/Ad"));
    Tap(Fail(), "Window/Ad");
    EXPECT_FALSE(Active(Fail(), "Window/Ad"));
    // The tap has just put a new promise into pending; resolving it before the tap would answer an
    // older one.
    ads.pending.Resolve(ui::AdShowResult::Failed);
    Step(30);
    EXPECT_TRUE(Fail().IsShowing());
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.ad");
    EXPECT_TRUE(granted.empty());
    // Both windows are closed before the second half, so that the next ShowFail is a fresh show
    // with its ad button back.
    Common().Hide<ui::GenericDialogWindow>();
    Level().Hide<FailType>();
    Step(30);

    ShowFail(2);
    Tap(Fail(), "Window/Ad");
    ads.pending.Resolve(ui::AdShowResult::Skipped);
    Step(30);
    EXPECT_FALSE(Fail().IsShowing());
    EXPECT_EQ(granted, std::vector<float>{33.0f});
}

TEST_F(FailWindowTest, ARejectedAdIsReportedAndShowsTheAdErrorWithoutTime) {
    BuildPlain();
    ShowFail(1);
    Tap(Fail(), "Window/Ad");
    // Unlike a Failed result, a rejection carries an exception, whose text becomes the reason in
    // the analytics line.
    ads.pending.Reject(std::runtime_error("no fill"));
    Step(30);
    EXPECT_EQ(reported.EventLines(),
              std::vector<std::string>{"ad_exception ad_placement=AdExtraTime reason=no fill exception_id=0"});
    EXPECT_TRUE(Fail().IsShowing());
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.ad");
    EXPECT_TRUE(granted.empty());
}

TEST_F(FailWindowTest, TheFirstCloseShowsTheEventWarningAndTheSecondGivesTheLevelUp) {
    BuildPlain();
    eventProgress.ready = true;
    ShowFail(1);
    Tap(Fail(), "Window/Close");
    Step(30);
    EXPECT_TRUE(Fail().IsShowing());
    EXPECT_TRUE(Active(Fail(), "Window/EventBubble"));
    EXPECT_TRUE(flow.changes.empty());
    Tap(Fail(), "Window/Close");
    Step(30);
    EXPECT_FALSE(Fail().IsShowing());
    EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::GameOver});
    ASSERT_EQ(flow.lastArgs.size(), 1u);
    // any_cast throws unless the argument is held as exactly this type, so this pins what the next
    // state receives.
    EXPECT_NO_THROW((void)std::any_cast<level::LevelSettings>(flow.lastArgs[0]));
    EXPECT_EQ(interstitials.interstitialRequests, 1) << "no offer was tapped";
}

TEST_F(FailWindowTest, AFiveStreakLevelGivenUpResetsTheStreakAndGoesOnToTheMenu) {
    BuildPlain();
    saves.profile.SetTypeLevel(save::ELevelType::Strike5);
    ShowFail(1);
    Tap(Fail(), "Window/Close");
    // The ready flag of the event progress is still false here; the level type alone brings the
    // warning.
    EXPECT_TRUE(Active(Fail(), "Window/EventBubble")) << "the bubble warns first, with nothing collected";
    EXPECT_TRUE(flow.changes.empty());
    Tap(Fail(), "Window/Close");
    EXPECT_EQ(eventProgress.resets, 1);
    // Two changes from one tap, in this order: the level ends first, then the menu follows.
    EXPECT_EQ(flow.changes, (std::vector<GameState>{GameState::GameOver, GameState::Menu}));
}

TEST_F(FailWindowTest, TheBackKeyLeavesItOpenAndBuyOutsideGameplayDoesNothing) {
    BuildPlain();
    ShowFail(1);
    EXPECT_FALSE(Level().OnBackButton(Fail()));
    // Changed after the show, so the state must be checked at the tap. The coins would suffice,
    // which leaves the state as the only thing that stops the purchase.
    gameState.state = GameState::GameOver;
    Tap(Fail(), "Window/Buy");
    Step(30);
    EXPECT_EQ(timeMarket.purchases, 0);
    EXPECT_TRUE(Fail().IsShowing());
}

}  // namespace
}  // namespace ui_test
