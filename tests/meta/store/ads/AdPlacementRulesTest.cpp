// Each placement's readiness rules with the provider ready on the local ad
// network: levels, fail counts, difficulties, waiting times, daily caps of
// players, payers and heavy watchers, the MoreAds options, the interstitial's
// game states, and the offers a broken rule or missing settings refuse.

#include "tests/meta/store/ads/AdsWorld.h"

#include "level/tasks/LevelSettings.h"

#include <gtest/gtest.h>

namespace {

using save::GameState;

// Sets the difficulty alone; the other level settings keep their defaults.
level::LevelSettings AdLevelOfDifficulty(int hard) {
    level::LevelSettings settings;
    settings.Hard = hard;
    return settings;
}

// Shortcuts that write the profile values the rules read, so each case can state its inputs as
// plain numbers.
class AdPlacementRulesTest : public ads_test::AdsWorld {
protected:
    void FailCount(int level, int count) { Profile().SetFailLevelCount(level, count, save::ELevelType::Current); }
    void Watched(int count) { Profile().Set<std::int32_t>("ad_watches", count); }
    // Replaces today's four counts and keeps the other counter data. It reads the present data
    // from the ad system, so it can be used only after Start() or Restart().
    void Counters(int chest, int doubles, int booster, int energy) {
        meta::AdsCounterData data = ads->GetAdsCounterData();
        data.AdChestCount = chest;
        data.AdDoubleRewardCount = doubles;
        data.AdBoosterCount = booster;
        data.AdEnergyRewardCount = energy;
        Profile().SetAdsCounterData<meta::AdsCounterData>(data);
        // Makes the running ad system take over the counts just written to the profile.
        bus.Fire(save::SaveReloadSignal{});
    }
};

// Each refused case differs from an offered one in a single input, which shows the rule that
// refuses it.
TEST_F(AdPlacementRulesTest, BoosterOfferByLevelFailCountDifficultyAndInterval) {
    v1.AdBoosterReward.AdBoosterRewardHardLevelAccess = 1;
    v1.AdBoosterReward.AdBoosterRewardIntervalInLevels = 2;
    Start();
    struct Case {
        int level, failCount, hard, lowDifficultyWins;
        bool offered;
    };
    // Three fails still pass and four do not; difficulty 0 lies below the access value 1 and
    // difficulty 1 does not. Low-difficulty wins of 0 and 2 fit the interval of 2, while 1 falls
    // between.
    const std::vector<Case> cases = {
        {14, 0, 0, 0, true},  {14, 3, 0, 0, true},   {14, 4, 0, 0, false}, {13, 0, 0, 0, false},
        {14, 0, 1, 0, false}, {14, 0, 0, 1, false}, {14, 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        FailCount(c.level, c.failCount);
        Profile().SetLowDifficultyLevelsCount(c.lowDifficultyWins);
        EXPECT_EQ(ads->IsAdBoosterRewardReadyToShow(c.level, AdLevelOfDifficulty(c.hard)), c.offered)
            << "level " << c.level << " fails " << c.failCount << " hard " << c.hard << " wins " << c.lowDifficultyWins;
    }
}

TEST_F(AdPlacementRulesTest, TheMoreAdsOptionsChangeTheBoosterRulesOfNonPayersFromLevel1000) {
    // Designer access 0: no level passes the difficulty rule unless an option lifts it.
    struct Case {
        int option;  // -1: no test
        int level, hard;
        bool offered;
    };
    // Option 1 accepts difficulty 5 at level 1000 but refuses the odd level 1001, and option 2
    // accepts difficulty 1 but not 2. Option 3 accepts 1002, a multiple of 3, and refuses 1000.
    // Option 0 behaves like no test at all, and at 999 option 1 has no effect yet.
    const std::vector<Case> cases = {
        {-1, 1000, 0, false}, {0, 1000, 0, false}, {1, 1000, 5, true},  {1, 1001, 0, false},
        {2, 1000, 1, true},   {2, 1000, 2, false}, {3, 1002, 0, true},  {3, 1002, 1, false},
        {3, 1000, 0, false},  {1, 999, 5, false},
    };
    for (const Case& c : cases) {
        // The option is fixed for a session, so each case starts a new one; -1 becomes an empty
        // optional.
        Restart(c.option >= 0 ? std::optional<int>(c.option) : std::nullopt);
        EXPECT_EQ(ads->IsAdBoosterRewardReadyToShow(c.level, AdLevelOfDifficulty(c.hard)), c.offered)
            << "option " << c.option << " level " << c.level << " hard " << c.hard;
    }
    // The last case left option 1 running. It would offer the even level 1002 to a non-payer, so
    // the payer flag alone causes the refusal.
    Profile().SetIsPayUser();
    EXPECT_FALSE(ads->IsAdBoosterRewardReadyToShow(1002, AdLevelOfDifficulty(0))) << "a payer keeps the designer rules";
}

TEST_F(AdPlacementRulesTest, ExtraTimeByFailStepLevelStepAndTheBoosterCounter) {
    v1.AdExtraTimeReward.AdExtraTimeMinLevel = 13;
    Start();
    struct Case {
        int level, failCount, hard;
        bool offered;
    };
    // The fail count plus one must be a multiple of six: 5, 11 and 17 give 6, 12 and 18, while 1
    // and 6 give 2 and 7. Difficulties 0 and 1 pass and 2 does not; level 12 is below the minimum
    // of 13.
    const std::vector<Case> cases = {
        {13, 5, 0, true},  {13, 11, 1, true}, {13, 17, 0, true}, {13, 1, 0, false},
        {13, 6, 0, false}, {12, 5, 0, false}, {13, 5, 2, false},
    };
    for (const Case& c : cases) {
        FailCount(c.level, c.failCount);
        EXPECT_EQ(ads->IsAdExtraTimeRewardReadyToShow(c.level, AdLevelOfDifficulty(c.hard)), c.offered)
            << "level " << c.level << " fails " << c.failCount << " hard " << c.hard;
    }
    // Returns to the first case, which was offered, so only the booster counter can refuse it now.
    FailCount(13, 5);
    Counters(0, 0, 5, 0);
    EXPECT_FALSE(ads->IsAdExtraTimeRewardReadyToShow(13, AdLevelOfDifficulty(0)))
        << "five booster ads today end the extra-time offers, none of them watched";
}

TEST_F(AdPlacementRulesTest, TheMoreAdsOptionsChangeTheExtraTimeSteps) {
    struct Case {
        int option;
        int level, failCount;
        bool offered;
    };
    // The fail count plus one has to reach 3, 4 and 5 for options 1, 2 and 3: at level 14, two
    // fails give 3 and pass, one gives 2 and does not. The levels follow the option too, as 15 is
    // refused under option 1 and accepted under option 2.
    const std::vector<Case> cases = {
        {1, 14, 2, true},  {1, 15, 2, false}, {1, 14, 1, false}, {2, 15, 3, true},
        {2, 15, 2, false}, {2, 16, 3, false}, {3, 16, 4, true},  {3, 16, 3, false},
    };
    for (const Case& c : cases) {
        Restart(c.option);
        // Written for each case anew, because the cases share levels with different fail counts.
        FailCount(c.level, c.failCount);
        EXPECT_EQ(ads->IsAdExtraTimeRewardReadyToShow(c.level, AdLevelOfDifficulty(0)), c.offered)
            << "option " << c.option << " level " << c.level << " fails " << c.failCount;
    }
}

// An integer remainder by zero is undefined in C++, so settings with such a step must be caught
// before the calculation. The offer is then refused and a message is logged.
TEST_F(AdPlacementRulesTest, ADivisorBelowOneRefusesItsOfferInsteadOfDividingByZero) {
    v1.AdBoosterReward.AdBoosterRewardHardLevelAccess = 5;
    v1.AdBoosterReward.AdBoosterRewardIntervalInLevels = 0;
    v1.AdExtraTimeReward.AdExtraTimeFailCount = 0;
    v1.AdInterstitial.AdInterstitialIntervalInLevels = 0;
    Start();
    FailCount(14, 5);
    EXPECT_FALSE(ads->IsAdBoosterRewardReadyToShow(14, AdLevelOfDifficulty(0)));
    EXPECT_FALSE(ads->IsAdExtraTimeRewardReadyToShow(14, AdLevelOfDifficulty(0)));
    Profile().SetCurrentLevel(8);
    // Level 8 after a victory normally earns an interstitial, so the zero interval is what refuses
    // it here.
    ChangeState(GameState::Victory, GameState::Menu);
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(9));
    bool logged = false;
    for (const auto& entry : log->entries) logged = logged || entry.message.find("below 1") != std::string::npos;
    EXPECT_TRUE(logged);
    // Changes the running settings. With the step back at 6, five fails pass it (5 + 1 = 6), which
    // leaves the negative level interval as the broken value.
    ads->GetSettings().AdExtraTimeReward.AdExtraTimeFailCount = 6;
    ads->GetSettings().AdExtraTimeReward.AdExtraTimeIntervalInLevels = -3;
    EXPECT_FALSE(ads->IsAdExtraTimeRewardReadyToShow(14, AdLevelOfDifficulty(0)));
}

TEST_F(AdPlacementRulesTest, DailyCapsForPlayersPayersAndHeavyWatchers) {
    // All three settings get the same caps, and then v2 and v3 get payer caps of their own, so a
    // result tells which settings were used.
    for (meta::AdSettings* settings : {&v1, &v2, &v3}) {
        settings->AdChestHasCountInDay = true;
        settings->AdChestCountInDay = 5;
        settings->AdChestCountInDayForPayers = 8;
        settings->AdEnergyRewardHasCountInDay = true;
        settings->AdDoubleRewardHasCountInDay = true;
    }
    v2.AdChestCountInDayForPayers = 10;
    v3.AdChestCountInDayForPayers = 99;
    struct Case {
        int option;  // -1: no test
        int watched;
        bool payer;
        int chestsToday;
        bool offered;
    };
    // An offer needs fewer chests today than the cap: 4 of 5 passes and 5 does not. Payers have
    // the cap of 8, or 10 under option 2. A non-payer gets beyond 5 only with more than 200
    // watched ads: 200 changes nothing, while 201 allows the sixth chest but not the ninth.
    const std::vector<Case> cases = {
        {-1, 0, false, 4, true},   {-1, 0, false, 5, false}, {-1, 200, false, 5, false}, {-1, 201, false, 5, true},
        {-1, 201, false, 8, false}, {-1, 0, true, 7, true},   {-1, 0, true, 8, false},    {2, 0, true, 9, true},
        {2, 0, true, 10, false},   {2, 201, false, 10, false},
    };
    for (const Case& c : cases) {
        // The flag stays in the profile across restarts, so one payer case would turn the next
        // cases into payers.
        Profile().Remove("pay_user");
        if (c.payer) Profile().SetIsPayUser();
        Watched(c.watched);
        Restart(c.option >= 0 ? std::optional<int>(c.option) : std::nullopt);
        // Comes after Restart(), since the counts are read from and reloaded into the new ad
        // system.
        Counters(c.chestsToday, 0, 0, 0);
        EXPECT_EQ(ads->IsAdChestPlacementReady(), c.offered)
            << "option " << c.option << " watched " << c.watched << " payer " << c.payer << " chests " << c.chestsToday;
    }
    // Back to a non-payer with no watched ads, so that the plain caps apply to the two placements
    // below.
    Profile().Remove("pay_user");
    Watched(0);
    // Five of each reach the cap and the four set further down stay under it; the chest and
    // booster counts are left at 0.
    Counters(0, 5, 0, 5);
    EXPECT_FALSE(ads->IsAdEnergyRewardReadyToShow());
    EXPECT_FALSE(ads->IsAdDoubleRewardReadyToShow(10));
    Counters(0, 4, 0, 4);
    EXPECT_TRUE(ads->IsAdEnergyRewardReadyToShow());
    EXPECT_TRUE(ads->IsAdDoubleRewardReadyToShow(10));
}

TEST_F(AdPlacementRulesTest, WaitingTimesNeedStrictlyMoreThanTheirTimeout) {
    Start();
    // Times are set back from the fixed start of the test clock, so the limit can be met to the
    // second: 86400 seconds are refused and 86401 pass.
    Profile().SetLastTimeAdEnergyReward(ads_test::kStart1900 - 86400.0);
    EXPECT_FALSE(ads->IsAdEnergyRewardReadyToShow()) << "exactly the time-out";
    Profile().SetLastTimeAdEnergyReward(ads_test::kStart1900 - 86401.0);
    EXPECT_TRUE(ads->IsAdEnergyRewardReadyToShow());
    // The double reward has a shorter wait, 1800 seconds, with the same strict comparison.
    Profile().SetLastTimeAdDoubleReward(ads_test::kStart1900 - 1800.0);
    EXPECT_FALSE(ads->IsAdDoubleRewardReadyToShow(10));
    Profile().SetLastTimeAdDoubleReward(ads_test::kStart1900 - 1801.0);
    EXPECT_TRUE(ads->IsAdDoubleRewardReadyToShow(10));
    EXPECT_FALSE(ads->IsAdDoubleRewardReadyToShow(2)) << "level 2 + 1 is below the minimum 4";
    EXPECT_TRUE(ads->IsAdDoubleRewardReadyToShow(3));
}

TEST_F(AdPlacementRulesTest, DoubleChestForNonPayersAfterEnoughLevelsWithoutAds) {
    Start();
    // With the last ad at level 20, level 40 is 20 levels on and passes, while 39 is only 19 on.
    Profile().SetLastLevelWhenAdShowed(20);
    EXPECT_TRUE(ads->IsAdDoubleChestRewardReadyToShow(40));
    EXPECT_FALSE(ads->IsAdDoubleChestRewardReadyToShow(39));
    // Moves the last ad far enough back that the distance rule holds at level 30, which leaves the
    // level rule alone to refuse.
    Profile().SetLastLevelWhenAdShowed(0);
    EXPECT_FALSE(ads->IsAdDoubleChestRewardReadyToShow(30)) << "the level must be above 30";
    // Level 40 is above 30 and 40 levels past the last ad, so only the payer flag stands in the
    // way.
    Profile().SetIsPayUser();
    EXPECT_FALSE(ads->IsAdDoubleChestRewardReadyToShow(40));
}

TEST_F(AdPlacementRulesTest, InterstitialAfterAWonLevelFollowsTheLevelStep) {
    Start();
    struct Case {
        int currentLevel;
        bool shown;
    };
    // Even levels fit the step and odd ones do not; 6 is even but still too low. The question is
    // asked with the next level, as the player has already moved on from the one just won.
    for (const Case& c : std::vector<Case>{{8, true}, {7, false}, {9, false}, {6, false}, {10, true}}) {
        Profile().SetCurrentLevel(c.currentLevel);
        ChangeState(GameState::Victory, GameState::Menu);
        EXPECT_EQ(ads->IsAdInterstitialReadyToShow(c.currentLevel + 1), c.shown) << "current level " << c.currentLevel;
    }
    Profile().SetCurrentLevel(8);
    ChangeState(GameState::GameOver, GameState::Menu);
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(9)) << "a lost level is followed by none outside each-level mode";
    ads->GetSettings().AdInterstitial.IsAdInterstitialInterval = false;
    // With the interval off, the list is compared with the profile's current level and not with
    // the argument: 9 is listed, yet current level 8 asked with 9 is refused, and current level 9
    // asked with 10 passes.
    ads->GetSettings().AdInterstitial.AdInterstitialLevels = {5, 9};
    ChangeState(GameState::Victory, GameState::Menu);
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(9));
    Profile().SetCurrentLevel(9);
    EXPECT_TRUE(ads->IsAdInterstitialReadyToShow(10));
}

TEST_F(AdPlacementRulesTest, NoInterstitialForAYoungProfileOrBeforeASignInGaveItsAge) {
    Profile().SetCurrentLevel(8);
    // One hour short of a day. The later 25 hours pass, so the required age lies between the two.
    profileAge.created = core::DateTime(std::chrono::milliseconds(ads_test::kStartMs)) - std::chrono::hours(23);
    Start();
    ChangeState(GameState::Victory, GameState::Menu);
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(9));
    // An unknown age counts as too young. The age is read at each question, so no restart or new
    // state change is needed here.
    profileAge.created.reset();
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(9));
    profileAge.created = core::DateTime(std::chrono::milliseconds(ads_test::kStartMs)) - std::chrono::hours(25);
    EXPECT_TRUE(ads->IsAdInterstitialReadyToShow(9));
}

TEST_F(AdPlacementRulesTest, AnInterstitialAtTheFailWindowPreventsTheOneOnTheReturnToTheMenu) {
    v1.AdInterstitial.AdInterstitialEachLevelMode = true;
    v1.AdInterstitial.AdInterstitialEachLevelModeMinLevel = 5;
    // Zero-length ads end at once, so the show can be followed to its end within a few frames.
    Fill({{"type", "interstitial"}, {"length", 0.0}});
    Profile().SetCurrentLevel(10);
    Start();
    ChangeState(GameState::PreGameplay, GameState::Gameplay);
    // Proves that an ad was possible before the first one is shown, so the later refusal can be
    // put down to that showing.
    ASSERT_TRUE(ads->IsAdInterstitialReadyToShow(11));
    ads->TryShowInterstitial();  // the fail window closes without its ad button used
    ASSERT_TRUE(FramesUntil([&] { return signals.size() >= 3; }, 0.25f));
    EXPECT_EQ(signals[1].AdType, meta::EAdType::Interstitial);
    EXPECT_EQ(signals[1].AdState, meta::EAdState::Showed);
    ChangeState(GameState::Gameplay, GameState::GameOver);
    ChangeState(GameState::GameOver, GameState::Menu);
    // Waits until the next ad is loaded; otherwise the refusal below could merely mean that none
    // was available.
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsLoaded(platform::ads::kInterstitial); }));
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(11));
    // Leaving the menu for a new level lifts the block; the lost game after it may have its own
    // interstitial again.
    ChangeState(GameState::Menu, GameState::LevelLoading);
    ChangeState(GameState::Gameplay, GameState::GameOver);
    EXPECT_TRUE(ads->IsAdInterstitialReadyToShow(11)) << "a level started from the menu may be followed again";
}

TEST_F(AdPlacementRulesTest, AnyPurchaseStopsInterstitialsAtOnce) {
    Fill({{"type", "interstitial"}, {"length", 0.0}});
    Profile().SetCurrentLevel(8);
    Start();
    ChangeState(GameState::Victory, GameState::Menu);
    // Confirms that everything else allows the ad, so the signal fired next is the only change.
    ASSERT_TRUE(ads->IsAdInterstitialReadyToShow(9));
    bus.Fire(meta::PremiumMarketIAPPurchaseSignal{"coins_1", ""});
    EXPECT_FALSE(Profile().GetIsPayUser()) << "the payer flag is not what stops them";
    // Tries both ways to show one: this call must raise no ad signal during the steps that follow,
    // and the routine asked directly must report a failure.
    ads->TryShowInterstitial();
    Step(30);
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(Settle(ads->ShowInterstitial()), meta::AdShowResult::Failed);
}

TEST_F(AdPlacementRulesTest, WithoutTheMediationSettingsNoOfferAndEveryShowFails) {
    // Set before Start(), so the ad system comes up without these settings.
    withoutMediation = true;
    Profile().SetCurrentLevel(8);
    Start();
    ChangeState(GameState::Victory, GameState::Menu);
    EXPECT_FALSE(ads->IsAdChestPlacementReady());
    EXPECT_FALSE(ads->IsAdEnergyRewardReadyToShow());
    EXPECT_FALSE(ads->IsAdDoubleRewardReadyToShow(10));
    // Difficulty -1 is below even the designer access of 0, so the difficulty rule cannot be the
    // one that refuses.
    EXPECT_FALSE(ads->IsAdBoosterRewardReadyToShow(14, AdLevelOfDifficulty(-1)));
    EXPECT_FALSE(ads->IsAdInterstitialReadyToShow(9));
    EXPECT_EQ(Settle(ads->ShowAdEnergyReward(meta::AdSystem::Reward{})), meta::AdShowResult::Failed);
    bool logged = false;
    // The reason must reach the log, since a refused offer alone looks the same as an ordinary
    // rule.
    for (const auto& entry : log->entries) logged = logged || entry.message.find("No mediation settings") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
