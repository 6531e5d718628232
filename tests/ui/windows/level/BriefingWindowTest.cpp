// The briefing from its shipped template, through frames: the level number
// and skin, the booster slots (states, taps, the level's lock through a
// re-evaluation, unlimited use), the advice, the free booster for an ad and
// the level start from the menu (with its before-level dialogue) and after a
// loss.
#include "platform/random/Random.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/windows/level/LevelWindowFixture.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using SlotState = ui::EBriefingBoosterSlotState;
using Params = ui::BriefingWindow::WindowParams;

// Shows the briefing over the fakes of the level fixture and reads it back by part path or slot
// index. A test changes the profile, stock or game state between shows, because the window works
// out its look, slots and advice when it is shown. Fakes such as flow and boosters record what the
// window asked for.
class BriefingWindowTest : public LevelWindowFixture {
protected:
    // The list order is the slot order, so Slot(0) shows the first booster passed here. A test
    // that needs other settings later calls SetLevel again without rebuilding.
    void BuildWith(std::vector<test_support::FakeBoosterManager::Booster> list, level::LevelSettings settings = {}) {
        Build(std::move(list));
        SetLevel(settings);
    }
    // The steps run the show to its end, which matters because some work, such as granting a
    // booster to try, waits for the show to complete.
    void ShowBriefing(std::vector<std::any> args = {}) {
        Common().Show<ui::BriefingWindow>(std::move(args));
        Step(30);
    }
    // Also waits for the end of the hide, where the normal skin comes back and the slots are
    // reset.
    void HideBriefing() {
        Common().Hide<ui::BriefingWindow>();
        Step(30);
    }
    // Reads six slots however many boosters were built; a slot without a booster reports Locked.
    std::vector<SlotState> States() {
        std::vector<SlotState> states;
        for (int i = 0; i < 6; ++i) states.push_back(Slot(i).State());
        return states;
    }
    std::string SlotPath(int i) { return "Window/Boosters/Slot" + std::to_string(i); }
    void TapSlot(int i) { Tap(Briefing(), SlotPath(i)); }
    bool AdButtonShown() { return Active(Briefing(), "Window/AdBooster"); }
};

TEST_F(BriefingWindowTest, TheNumberIsTheLevelIndexPlusOneExceptOnAFiveStreakLevel) {
    BuildWith({});
    saves.profile.SetCurrentLevel(6);
    ShowBriefing();
    EXPECT_EQ(TextOf(Briefing(), "Window/Header/Number"), "7");
    EXPECT_FALSE(Briefing().CurrentParams().IsChallenge);
    HideBriefing();
    saves.profile.SetTypeLevel(save::ELevelType::Strike5);
    // The streak level of 30 is a decoy: the header must show the 3 from the parameters, not a
    // number worked out from the profile.
    saves.profile.SetStrikeLevel(30);
    Params params;
    params.HeaderLevelNumber = 3;
    ShowBriefing({params});
    EXPECT_EQ(TextOf(Briefing(), "Window/Header/Number"), "3");
}

TEST_F(BriefingWindowTest, HardLevelsAreDressedAndOthersLookNormal) {
    // Holds the difficulty and challenge flag that go in, then the parts and sprites expected to
    // come out.
    struct Case {
        int hard;
        bool challenge;
        bool info, hardContent, hard1, hard2, badge;
        const char* panel;
        const char* infoIcon;
    };
    // Only 1 and 2 count as hard, so 3 looks like 0. The challenge row keeps the hard panel of
    // level 1 but loses the reward badge and goes back to the ordinary info icon.
    const Case cases[] = {
        {0, false, false, false, false, false, false, "ui_window_panel", "ui_info"},
        {1, false, true, true, true, false, true, "ui_window_panel_hard", "ui_info_hard"},
        {2, false, true, true, false, true, true, "ui_window_panel_very_hard", "ui_info_very_hard"},
        {3, false, false, false, false, false, false, "ui_window_panel", "ui_info"},
        {1, true, true, true, true, false, false, "ui_window_panel_hard", "ui_info"},
    };
    BuildWith({});
    // The height and slicing are taken before the first show, so each case is compared with the
    // untouched template and not with what the previous case left.
    auto* panel = Part(Briefing(), "Window").GetComponent<platform::ui::RectTransform>();
    const float height = panel->sizeDelta().y;
    const platform::engine::Vector4 slicing = Part(Briefing(), "Window").GetComponent<platform::ui::Image>()->spriteBorder();
    // Without a real border the comparison in the loop could pass on zeros and prove nothing.
    ASSERT_GT(slicing.x, 0.0f) << "the shipped panel is sliced";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hard) + (c.challenge ? " challenge" : ""));
        level::LevelSettings settings;
        settings.Hard = c.hard;
        SetLevel(settings);
        Params params;
        params.IsChallenge = c.challenge;
        ShowBriefing({params});
        EXPECT_EQ(Active(Briefing(), "Window/Info"), c.info);
        EXPECT_EQ(Active(Briefing(), "Window/Hard"), c.hardContent);
        EXPECT_EQ(Active(Briefing(), "Window/Hard/Hard1"), c.hard1);
        EXPECT_EQ(Active(Briefing(), "Window/Hard/Hard2"), c.hard2);
        EXPECT_EQ(Active(Briefing(), "Window/RewardMultiply"), c.badge);
        EXPECT_EQ(Part(Briefing(), "Window").GetComponent<platform::ui::Image>()->sprite(), c.panel);
        EXPECT_EQ(Part(Briefing(), "Window").GetComponent<platform::ui::Image>()->spriteBorder(), slicing)
            << "every skin keeps the panel's slicing";
        EXPECT_EQ(Part(Briefing(), "Window/Info").GetComponent<platform::ui::Image>()->sprite(), c.infoIcon);
        // The hard content needs 80 more units of panel height, for difficulty 1 and 2 alike.
        EXPECT_FLOAT_EQ(panel->sizeDelta().y, height + (c.hard == 1 || c.hard == 2 ? 80.0f : 0.0f));
        // The info button exists only on the dressed looks. For difficulty 2 the dialog header is
        // ui.window.briefing.hard2, while a challenge has one text whatever its difficulty.
        if (c.info) {
            Tap(Briefing(), "Window/Info");
            EXPECT_EQ(Dialog().CurrentParams().HeaderText,
                      c.challenge ? "ui.window.challenge" : "ui.window.briefing.hard" + std::to_string(c.hard));
            Common().Hide<ui::GenericDialogWindow>();
        }
        HideBriefing();
        // The extra height must be taken off again, or the next case would start from a panel that
        // is already 80 too tall.
        EXPECT_FLOAT_EQ(panel->sizeDelta().y, height) << "the hide puts the normal skin back";
    }
}

TEST_F(BriefingWindowTest, SlotsFollowUnlockLevelStockSelectionAndTheLevelsVanLock) {
    level::LevelSettings settings;
    settings.Level = 5;
    settings.ProductionVanBoosterLocked = true;
    saves.profile.SetCurrentLevel(5);
    // At level 5 the first two are unlocked and owned. ProductionVan is unlocked and owned too,
    // but the level locks it. SuperWorker is unlocked with none in stock, so it is to buy.
    // QuickResources opens at level 9 and stays locked despite its stock of 1. The sixth slot has
    // no booster.
    BuildWith({MakeBooster(BoosterType::Acceleration, 150, 0), MakeBooster(BoosterType::StartPack, 99, 2),
               MakeBooster(BoosterType::ProductionVan, 4, 1), MakeBooster(BoosterType::SuperWorker, 0, 3),
               MakeBooster(BoosterType::QuickResources, 1, 9)},
              settings);
    ShowBriefing();
    EXPECT_EQ(States(), (std::vector<SlotState>{SlotState::NotSelected, SlotState::NotSelected, SlotState::Locked,
                                                SlotState::Buy, SlotState::Locked, SlotState::Locked}));
    // The badge is cut off above 99: a stock of 150 reads 99+, while exactly 99 is still written
    // out.
    EXPECT_EQ(TextOf(Briefing(), SlotPath(0) + "/Badge/Count"), "99+");
    EXPECT_EQ(TextOf(Briefing(), SlotPath(1) + "/Badge/Count"), "99");
    EXPECT_TRUE(Active(Briefing(), SlotPath(3) + "/Badge"));
    EXPECT_FALSE(Active(Briefing(), SlotPath(3) + "/Badge/Count")) << "to buy: the badge without a number";
    EXPECT_FALSE(Active(Briefing(), SlotPath(2) + "/Icon"));

    // A tap toggles, and the slot and the booster manager must agree after each one, since the
    // level takes its boosters from the selection and not from the window.
    TapSlot(0);
    EXPECT_EQ(Slot(0).State(), SlotState::Selected);
    EXPECT_TRUE(boosters.IsSelected(BoosterType::Acceleration));
    TapSlot(0);
    EXPECT_EQ(Slot(0).State(), SlotState::NotSelected);
    EXPECT_FALSE(boosters.IsSelected(BoosterType::Acceleration));

    // A stock change re-evaluates every slot; the van stays locked for this level.
    boosters.IncreaseBoosterCount(BoosterType::SuperWorker, 1);
    // No step lies between the stock change and this check, so the slots are updated by the change
    // itself and not by the next frame.
    EXPECT_EQ(Slot(3).State(), SlotState::NotSelected);
    EXPECT_EQ(Slot(2).State(), SlotState::Locked);
    // A tap on a locked slot must not reach the booster manager, even though four of these are in
    // stock.
    TapSlot(2);
    EXPECT_FALSE(boosters.IsSelected(BoosterType::ProductionVan));
}

TEST_F(BriefingWindowTest, ABoosterOfItsOwnUnlockLevelIsGrantedOnceSelectedCannotBeDeselected) {
    level::LevelSettings settings;
    settings.Level = 3;
    saves.profile.SetCurrentLevel(3);
    // The unlock level equals the current level and the stock is 0, which are the conditions for
    // the free one to try.
    BuildWith({MakeBooster(BoosterType::Acceleration, 0, 3)}, settings);
    ShowBriefing();
    EXPECT_EQ(boosters.granted, std::vector<std::string>{"Acceleration+1"}) << "one to try, when the show completes";
    // The slot already counts the granted booster; with a stock of 0 it would be to buy.
    EXPECT_EQ(Slot(0).State(), SlotState::NotSelected);
    // For an ordinary booster the second tap would undo the first, but a booster on its own unlock
    // level keeps its selection.
    TapSlot(0);
    TapSlot(0);
    EXPECT_EQ(Slot(0).State(), SlotState::Selected);
}

TEST_F(BriefingWindowTest, ATapOnASlotToBuyHidesTheBriefingForTheOfferAndTheBuyBringsItBack) {
    BuildWith({MakeBooster(BoosterType::StartPack, 0, 0)}, level::LevelSettings{.Level = 2});
    saves.profile.SetCurrentLevel(2);
    ShowBriefing();
    ASSERT_EQ(Slot(0).State(), SlotState::Buy);
    // The tap only starts the change of windows: the briefing has to hide and the offer has to
    // show, which is what the steps wait for.
    TapSlot(0);
    Step(30);
    EXPECT_FALSE(Briefing().IsShowing());
    ASSERT_TRUE(Offer().IsShowing());
    EXPECT_EQ(Offer().CurrentParams().WindowState, ui::BonusBoosterWindow::WindowState::Buy);
    EXPECT_EQ(Offer().CurrentParams().BoosterType, BoosterType::StartPack);
    Tap(Offer(), "Window/Ok");
    Step(30);
    EXPECT_TRUE(Briefing().IsShowing());
    // The purchase fills the stock with a pack of 3 but does not select the booster for the
    // player.
    EXPECT_EQ(Slot(0).State(), SlotState::NotSelected);
    EXPECT_EQ(TextOf(Briefing(), SlotPath(0) + "/Badge/Count"), "3");
}

TEST_F(BriefingWindowTest, UnlimitedUseCountsDownOnCurrentAndRandomLevelsAndEndsOnTheNextFrame) {
    BuildWith({MakeBooster(BoosterType::Acceleration, 0, 0)}, level::LevelSettings{.Level = 1});
    saves.profile.SetCurrentLevel(1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the timer drops the seconds and pads the
    // minutes, giving 1h 02m. The stock is 0, so the slot owes its state to the unlimited use
    // alone.
    boosters.infinity[BoosterType::Acceleration] = 3725;
    ShowBriefing();
    EXPECT_EQ(Slot(0).State(), SlotState::Infinity);
    EXPECT_TRUE(Active(Briefing(), SlotPath(0) + "/Timer"));
    EXPECT_EQ(TextOf(Briefing(), SlotPath(0) + "/Timer/Time"), "1h 02m");
    // Ends the unlimited use while the window is open. One step is enough for the slot to notice
    // and, with no stock, to turn to Buy.
    boosters.infinity[BoosterType::Acceleration] = 0;
    Step(1);
    EXPECT_EQ(Slot(0).State(), SlotState::Buy);
    EXPECT_FALSE(Active(Briefing(), SlotPath(0) + "/Timer"));
    HideBriefing();

    boosters.infinity[BoosterType::Acceleration] = 100;
    // Time is left again, but on a replayed level it does not count, and the slot falls back to
    // its empty stock.
    saves.profile.SetTypeLevel(save::ELevelType::Previous);
    ShowBriefing();
    EXPECT_EQ(Slot(0).State(), SlotState::Buy) << "unlimited use counts on current and random levels only";
}

TEST_F(BriefingWindowTest, TheAdviceGoesToTheLargestStockAndStaysForTheLevelWhileHeld) {
    level::LevelSettings settings;
    settings.Level = 4;
    saves.profile.SetCurrentLevel(4);
    BuildWith({MakeBooster(BoosterType::Acceleration, 1, 0), MakeBooster(BoosterType::StartPack, 2, 0),
               MakeBooster(BoosterType::UpgradeBuildings, 2, 0)},
              settings);
    ShowBriefing();
    // The stocks alone would allow an advice; the missing failure is what holds it back.
    EXPECT_FALSE(Slot(1).IsAdvice()) << "never failed and not hard: no advice";
    HideBriefing();

    // A single failure on this level is enough to bring the advice.
    saves.profile.IncreaseFailLevelCount(4, save::ELevelType::Current);
    ShowBriefing();
    // Stocks are 1, 2 and 2: on a tie the earlier slot wins.
    EXPECT_EQ((std::vector<bool>{Slot(0).IsAdvice(), Slot(1).IsAdvice(), Slot(2).IsAdvice()}),
              (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Active(Briefing(), SlotPath(1) + "/Advice"));
    TapSlot(1);
    EXPECT_FALSE(Active(Briefing(), SlotPath(1) + "/Advice")) << "the mark goes once the advice is selected";
    HideBriefing();

    // Stocks changed: the advice for this level stays while the player holds it.
    stock.boosters[2].value.PlayerSettings.CountBooster = 9;
    ShowBriefing();
    // Slot 2 now holds 9 against 2, yet the advice chosen earlier for this level wins over the
    // larger stock.
    EXPECT_TRUE(Slot(1).IsAdvice());
    HideBriefing();
    // Taking the last of the advised booster forces a new choice, which now falls on the 9 in slot
    // 2.
    stock.boosters[1].value.PlayerSettings.CountBooster = 0;
    ShowBriefing();
    EXPECT_TRUE(Slot(2).IsAdvice()) << "no longer held: the largest stock again";
    HideBriefing();

    for (auto& booster : stock.boosters) booster.value.PlayerSettings.CountBooster = 0;
    ShowBriefing();
    EXPECT_FALSE(Slot(0).IsAdvice() || Slot(1).IsAdvice() || Slot(2).IsAdvice()) << "nothing held: no advice";
}

TEST_F(BriefingWindowTest, ARecommendedBoosterIsPreselectedEvenWithoutStock) {
    BuildWith({MakeBooster(BoosterType::Acceleration, 0, 0)}, level::LevelSettings{.Level = 2});
    saves.profile.SetCurrentLevel(2);
    Params params;
    // The stock is 0, so without the recommendation this slot would be to buy and not selected.
    params.RecommendedBooster = ui::BriefingWindow::BriefingRecommendedBooster{-1, BoosterType::Acceleration};
    ShowBriefing({params});
    EXPECT_EQ(Slot(0).State(), SlotState::Selected);
    EXPECT_TRUE(boosters.IsSelected(BoosterType::Acceleration));
}

TEST_F(BriefingWindowTest, TheAdBoosterFliesToItsSlotAndStaysSelectedUntilTheLevelStarts) {
    // A list of one leaves the random pick no choice, so the test needs no seed.
    BuildWith({MakeBooster(BoosterType::Acceleration, 0, 0)}, level::LevelSettings{.Level = 2});
    saves.profile.SetCurrentLevel(2);
    ShowBriefing();
    ASSERT_TRUE(AdButtonShown());
    Tap(Briefing(), "Window/AdBooster");
    // Start is blocked while the ad is pending, so the level cannot begin before the reward is
    // settled.
    EXPECT_FALSE(Part(Briefing(), "Window/Start").GetComponent<ui::UIButton2022>()->Interactable());
    // The result marks the ad as used at once, but the booster is granted only after the flight,
    // so the checks before and after the second of steps differ.
    ads.pending.Resolve(ui::AdShowResult::Success);
    EXPECT_TRUE(boosters.granted.empty()) << "granted when the flight lands";
    EXPECT_TRUE(analyticsContext._isAdBoostUsed);
    StepSeconds(1.0f);
    EXPECT_EQ(boosters.granted, std::vector<std::string>{"Acceleration+1"});
    EXPECT_FALSE(AdButtonShown());
    EXPECT_EQ(Slot(0).State(), SlotState::Selected);
    TapSlot(0);
    EXPECT_EQ(Slot(0).State(), SlotState::Selected) << "an ad booster cannot be undone";
    EXPECT_TRUE(Part(Briefing(), "Window/Start").GetComponent<ui::UIButton2022>()->Interactable());

    // The selection has to survive a hide, which resets the slots, so the window must find the ad
    // booster again on the next show.
    HideBriefing();
    ShowBriefing();
    EXPECT_EQ(Slot(0).State(), SlotState::Selected) << "reopened before the level: still the ad booster";
    EXPECT_FALSE(AdButtonShown()) << "one free booster per level";
    EXPECT_EQ(Part(Briefing(), "Window/AdBooster").transform().localScale(), (platform::engine::Vector3{1, 1, 1}))
        << "the flight's shrink is undone by the next set-up";
    // Clearing the record of the free booster removes the other reason for hiding the button, so
    // only the game state can explain that it stays away.
    boosters.promo.clear();
    gameState.state = GameState::GameOver;
    HideBriefing();
    ShowBriefing();
    EXPECT_FALSE(AdButtonShown()) << "never outside the menu";
}

TEST_F(BriefingWindowTest, TheAdBoosterIsNeverOneTheLevelLocksAndWithoutASlotItIsStillGranted) {
    level::LevelSettings settings;
    settings.Level = 3;
    settings.ProductionVanBoosterLocked = true;
    saves.profile.SetCurrentLevel(3);
    std::vector<test_support::FakeBoosterManager::Booster> list;
    // Six boosters take up all six slots. Each gets unlock level 9, out of reach at level 3, so
    // none of them can be the reward.
    for (BoosterType type : {BoosterType::ProductionVan, BoosterType::StartPack, BoosterType::UpgradeBuildings,
                             BoosterType::FireworksStrikeBooster, BoosterType::SuperWorker,
                             BoosterType::QuickResources}) {
        list.push_back(MakeBooster(type, 0, 9));
    }
    // The van is now unlocked by its own level, so the level's lock is the one thing that keeps it
    // out of the draw.
    list.front().value.BalanceSettings.UnlockLevel = 0;
    list.push_back(MakeBooster(BoosterType::Acceleration, 0, 0));  // the seventh: no slot shows it
    BuildWith(std::move(list), settings);
    // Several seeds, so that a correct pick cannot be the luck of one draw; the scoped random
    // covers the whole pass, including the show and the tap.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        platform::random::ScopedGlobalRandom random(std::make_shared<platform::random::SeededRandom>(seed));
        // One free booster is given per level, so without this the button would be missing from
        // the second pass on.
        boosters.promo.clear();
        ShowBriefing();
        ASSERT_TRUE(AdButtonShown());
        Tap(Briefing(), "Window/AdBooster");
        ads.pending.Resolve(ui::AdShowResult::Success);
        // There is no slot for the booster to fly to, yet the grant must still arrive within the
        // same second.
        StepSeconds(1.0f);
        EXPECT_EQ(boosters.granted.back(), "Acceleration+1");
        EXPECT_EQ(Slot(0).State(), SlotState::Locked) << "the van stays locked";
        EXPECT_FALSE(boosters.IsSelected(BoosterType::ProductionVan));
        HideBriefing();
    }
    // One grant for each seed: none was lost and none was doubled.
    EXPECT_EQ(boosters.granted.size(), 5u);
}

TEST_F(BriefingWindowTest, ASkippedAdGivesTheButtonsBackAndGrantsNothing) {
    BuildWith({MakeBooster(BoosterType::Acceleration, 0, 0)}, level::LevelSettings{.Level = 2});
    saves.profile.SetCurrentLevel(2);
    ShowBriefing();
    Tap(Briefing(), "Window/AdBooster");
    ads.pending.Resolve(ui::AdShowResult::Skipped);
    // Waits as long as a flight would take, so that a late grant would be caught.
    StepSeconds(1.0f);
    EXPECT_TRUE(boosters.granted.empty());
    EXPECT_TRUE(AdButtonShown());
    EXPECT_TRUE(Part(Briefing(), "Window/Start").GetComponent<ui::UIButton2022>()->Interactable());
}

TEST_F(BriefingWindowTest, ARejectedAdIsReportedAndGivesTheButtonsBack) {
    BuildWith({MakeBooster(BoosterType::Acceleration, 0, 0)}, level::LevelSettings{.Level = 2});
    saves.profile.SetCurrentLevel(2);
    ShowBriefing();
    Tap(Briefing(), "Window/AdBooster");
    EXPECT_FALSE(Part(Briefing(), "Window/Start").GetComponent<ui::UIButton2022>()->Interactable());
    // A rejection is a failure of the ad call itself, unlike a skip, and its message must end up
    // in the report.
    ads.pending.Reject(std::runtime_error("no fill"));
    StepSeconds(1.0f);
    std::vector<analytics::AnalyticsReport> failures;
    // Picks out the ad failures, as other operations may be reported too. The size is asserted
    // before the first entry is read.
    for (const auto& report : reported.reports) {
        if (report.Operation == "AdException") failures.push_back(report);
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Values, (std::vector<std::string>{"RandomBooster", "0", "no fill"}));
    EXPECT_TRUE(boosters.granted.empty());
    EXPECT_TRUE(Part(Briefing(), "Window/Start").GetComponent<ui::UIButton2022>()->Interactable());
}

TEST_F(BriefingWindowTest, StartInTheMenuLoadsTheLevelOnceTheHideHasEndedAndRecordsTheAdviceTaken) {
    saves.profile.SetCurrentLevel(4);
    // The failure is what makes the briefing advise, and the one booster in the list is then the
    // advised one.
    saves.profile.IncreaseFailLevelCount(4, save::ELevelType::Current);
    BuildWith({MakeBooster(BoosterType::Acceleration, 2, 0)}, level::LevelSettings{.Level = 4});
    ShowBriefing();
    ASSERT_TRUE(Slot(0).IsAdvice());
    TapSlot(0);
    Tap(Briefing(), "Window/Start");
    // Checked before any step, so the tap itself records the choice, ahead of the hide that clears
    // the slots.
    EXPECT_TRUE(analyticsContext.IsAnyBoosterRecommended);
    EXPECT_TRUE(analyticsContext.IsUsedRecommendedBooster) << "the choice as the player left it";
    EXPECT_TRUE(flow.changes.empty()) << "not while the window still hides";
    Step(30);
    // Exactly one change of state, requested once the hide is over.
    EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::LevelLoading});
    EXPECT_EQ(Slot(0).State(), SlotState::Locked) << "the hide resets the slots";
    EXPECT_TRUE(analyticsContext.IsUsedRecommendedBooster) << "recorded once, before that reset";
    EXPECT_TRUE(boosters.IsSelected(BoosterType::Acceleration)) << "the selection stays in the booster";
}

TEST_F(BriefingWindowTest, WithoutLivesTheMenuShowsTheToastAndALostLevelOffersTheWayBack) {
    BuildWith({});
    energy.lives = 0;
    ShowBriefing();
    Tap(Briefing(), "Window/Start");
    Step(30);
    // In the menu the tap still closes the briefing, but no level is requested without a life.
    EXPECT_FALSE(Briefing().IsShowing());
    EXPECT_TRUE(flow.changes.empty());

    gameState.state = GameState::GameOver;
    ShowBriefing();
    Tap(Briefing(), "Window/Start");
    Step(30);
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.lifes.empty");
    // The dialog's first button is the way back, and the state change is requested by the tap,
    // without a step.
    Tap(Dialog(), "Window/Slot0");
    EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::Menu});

    energy.lives = 1;
    gameState.state = GameState::GameOver;
    flow.changes.clear();
    // Lets the dialog finish closing before the briefing is shown again.
    Step(30);
    ShowBriefing();
    Tap(Briefing(), "Window/Start");
    // No step follows the tap: after a loss the level is requested without waiting for the hide,
    // unlike a start from the menu.
    EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::LevelLoading}) << "after a loss: at once";
}

TEST_F(BriefingWindowTest, ClosingAfterALossReturnsToTheMenuAndInTheMenuOnlyHides) {
    BuildWith({});
    // Declared before the token, so the vector that the handler writes to is destroyed after it.
    std::vector<bool> playButtons;
    auto token = project->Bus().Subscribe<ui::EnablePlayButtonSignal>(
        [&playButtons](const ui::EnablePlayButtonSignal& s) { playButtons.push_back(s.Flag); });
    ShowBriefing();
    Tap(Briefing(), "Window/Close");
    Step(30);
    EXPECT_FALSE(Briefing().IsShowing());
    EXPECT_TRUE(flow.changes.empty());
    // One signal at the show and one at the hide. The check stands before the second show, so the
    // game-over part cannot add to the list.
    EXPECT_EQ(playButtons, (std::vector<bool>{false, true})) << "the menu's play buttons are off while it shows";
    gameState.state = GameState::GameOver;
    ShowBriefing();
    Tap(Briefing(), "Window/Close");
    // Closing after a loss asks for the menu at the tap itself, whereas the close in the menu
    // above changed no state.
    EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::Menu});
}

TEST_F(BriefingWindowTest, AMenuStartPlaysTheLevelsBeforeLevelDialogueFirstWhenItHasOne) {
    using save::ELevelType;
    struct Case {
        const char* name;
        GameState state;
        ELevelType type;
        core::GameLevelGroup group;
        int maxLevel;
        bool plays;
    };
    // Each silent row differs from the main line row in one field, so it names the rule that stops
    // the dialogue. The current level is 4, so a maximum of 4 already stops it: the level has to
    // lie below the maximum.
    const Case cases[] = {
        {"main line", GameState::Menu, ELevelType::Current, core::GameLevelGroup::A, 100, true},
        {"season", GameState::Menu, ELevelType::Halloween, core::GameLevelGroup::A, 100, true},
        {"random level", GameState::Menu, ELevelType::Random, core::GameLevelGroup::A, 100, false},
        {"another group's list", GameState::Menu, ELevelType::Current, core::GameLevelGroup::B, 100, false},
        {"at the maximum level", GameState::Menu, ELevelType::Current, core::GameLevelGroup::A, 4, false},
        {"after a loss", GameState::GameOver, ELevelType::Current, core::GameLevelGroup::A, 100, false},
    };
    BuildWith({}, level::LevelSettings{.Level = 4});
    // The three kinds of level all stand at 4, so a change of type alone does not change the level
    // number looked up.
    saves.profile.SetCurrentLevel(4);
    saves.profile.SetRandomLevel(4);
    saves.profile.SetHalloweenLevel(4);
    // Random levels get a dialogue as well, so their silence comes from the rule and not from a
    // missing entry.
    for (ELevelType type : {ELevelType::Current, ELevelType::Halloween, ELevelType::Random}) {
        beforeLevel.dialogues[{4, type}] = "before4";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameState.state = c.state;
        saves.profile.SetTypeLevel(c.type);
        saves.profile.SetLevelGroup(c.group);
        beforeLevel.maxLevel = c.maxLevel;
        // The fakes keep their records between cases, so both are emptied for the exact
        // comparisons below.
        beforeLevel.shown.clear();
        flow.changes.clear();
        ShowBriefing();
        Tap(Briefing(), "Window/Start");
        Step(30);
        EXPECT_FALSE(Briefing().IsShowing());
        // Without a dialogue the steps after the tap are enough for the level to be requested.
        if (!c.plays) {
            EXPECT_TRUE(beforeLevel.shown.empty());
            EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::LevelLoading});
            continue;
        }
        EXPECT_EQ(beforeLevel.shown, std::vector<std::string>{"before4"});
        EXPECT_TRUE(flow.changes.empty()) << "the level waits for the dialogue's end";
        // Ends the dialogue by hand; the level is then requested within one step, and only once.
        beforeLevel.End();
        Step(1);
        EXPECT_EQ(flow.changes, std::vector<GameState>{GameState::LevelLoading});
    }
}

}  // namespace
}  // namespace ui_test
