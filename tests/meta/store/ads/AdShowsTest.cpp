// The ad rules' shows on the local ad network (counted, stamped and
// announced), the day's counters and their reset at trusted clock
// synchronisations, a replaced profile's counters, the developer command and
// the variant switch.

#include "tests/meta/store/ads/AdsWorld.h"

#include "tests/support/AnalyticsWire.h"

#include <gtest/gtest.h>

#include <system_error>

namespace {

using meta::AdShowResult;
using meta::EAdState;
using analytics::EAnalyticsItemType;
using save::GameState;

// Runs the ad rules' shows end to end on AdsWorld and reads back what they leave behind: counters
// and time stamps in the profile, the AdSignals recorded by the fixture, the save requests and the
// analytics events. Time stands still unless a test calls Sync, so stamps can be compared with
// exact values.
class AdShowsTest : public ads_test::AdsWorld {};

TEST_F(AdShowsTest, EachRewardedPlacementCountsOnlyAWatchedAdAndStampsItsWaitBeforeTheShow) {
    Fill({{"type", "rewarded_video"}, {"length", 1.0}});
    Start();
    Profile().SetCurrentLevel(17);
    // The held clock stays at kStartMs for the whole test, so each stamp must be 1,700,000,000 +
    // 2,208,988,800 = 3,908,988,800 seconds since 1900.
    const double now = ads_test::kStart1900;
    struct Case {
        const char* what;
        std::function<platform::promise::Promise<AdShowResult>()> show;
        // An empty function means the placement has no such counter, and the loop then skips those
        // checks. The same goes for the stamp.
        std::function<int(const meta::AdsCounterData&)> counter;  // nullptr: none
        std::function<double()> stamp;                          // nullptr: none
        meta::EAdPlacement placement;
    };
    // The rows differ in what they keep: the ad chest has a counter but no wait of its own, extra
    // time a wait but no counter, and the double chest neither. Their rewards come either by
    // analytics item type or by item name.
    const std::vector<Case> cases = {
        {"ad chest", [&] { return ads->ShowAdChestAds({{EAnalyticsItemType::Accelerator, 1}}); },
         [](const meta::AdsCounterData& d) { return d.AdChestCount; }, nullptr, meta::EAdPlacement::AdChest},
        {"lives", [&] { return ads->ShowAdEnergyReward({{EAnalyticsItemType::LifeRestore, 5}}); },
         [](const meta::AdsCounterData& d) { return d.AdEnergyRewardCount; },
         [&] { return Profile().GetLastTimeAdEnergyReward(); }, meta::EAdPlacement::LifesForAd},
        {"booster", [&] { return ads->ShowAdBoosterReward(ui::IRewardedAds::RewardMap{{"Fireworks", 1}}); },
         [](const meta::AdsCounterData& d) { return d.AdBoosterCount; },
         [&] { return Profile().GetLastTimeAdBoosterReward(); }, meta::EAdPlacement::RandomBooster},
        {"extra time", [&] { return ads->ShowAdExtraTimeReward(ui::IRewardedAds::RewardMap{{"BoostExtraTime", 1}}); },
         nullptr, [&] { return Profile().GetLastTimeAdExtraTimeReward(); }, meta::EAdPlacement::AdExtraTime},
        {"double coins", [&] { return ads->ShowAdDoubleReward(16, ui::IRewardedAds::RewardMap{{"ResourcesMultiplier", 80}}); },
         [](const meta::AdsCounterData& d) { return d.AdDoubleRewardCount; },
         [&] { return Profile().GetLastTimeAdDoubleReward(); }, meta::EAdPlacement::DoubleCoins},
        {"double chest", [&] { return ads->ShowAdChestDoubleReward({}); }, nullptr, nullptr,
         meta::EAdPlacement::DoubleChest},
    };
    // Every placement is first closed early and then watched, so the second pass also shows that a
    // failed show does not block a later one.
    for (bool closeEarly : {true, false}) {
        for (const Case& c : cases) {
            // The previous show used up the loaded ad; the next one must have arrived before this
            // row starts.
            ASSERT_TRUE(FramesUntil([&] { return sdk->IsLoaded(platform::ads::kRewardedVideo); })) << c.what;
            // Both passes run at the same clock time. Without clearing, a stamp left by the
            // early-closed pass would satisfy the check in the watched pass even if nothing had
            // been written.
            Profile().SetLastTimeAdEnergyReward(0);
            Profile().SetLastTimeAdBoosterReward(0);
            Profile().SetLastTimeAdExtraTimeReward(0);
            Profile().SetLastTimeAdDoubleReward(0);
            Profile().SetLastLevelWhenAdShowed(0);
            // Makes signals.front() this show's Start and signals[1] its second signal.
            signals.clear();
            const int before = c.counter ? c.counter(ads->GetAdsCounterData()) : 0;
            const std::size_t saves_ = saves.saves.size();
            auto show = c.show();
            // Checked before any frame is stepped, so the stamp has to be written inside the call
            // that starts the show and not when the ad ends.
            if (c.stamp) {
                EXPECT_DOUBLE_EQ(c.stamp(), now) << c.what << ": stamped before the ad plays";
            }
            if (closeEarly) {
                ASSERT_TRUE(FramesUntil([&] { return sdk->IsShowing(); })) << c.what;
                sdk->Close();
            }
            const auto result = Settle(show, 0.25f);
            ASSERT_TRUE(result.has_value()) << c.what;
            EXPECT_EQ(*result, closeEarly ? AdShowResult::Failed : AdShowResult::Success) << c.what;
            if (c.counter) {
                // Only a watched ad counts: with 2 before, an early close leaves 2 and a full
                // watch gives 3.
                EXPECT_EQ(c.counter(ads->GetAdsCounterData()), before + (closeEarly ? 0 : 1)) << c.what;
                // The rules' own counters and the copy in the profile must agree after either
                // ending, or a later profile reload would change the count.
                EXPECT_EQ(Profile().GetAdsCounterData<meta::AdsCounterData>(), ads->GetAdsCounterData()) << c.what;
            }
            if (c.stamp) {
                EXPECT_DOUBLE_EQ(c.stamp(), now) << c.what << ": a failed show keeps its wait";
            }
            // A rewarded show moves the interstitial's stamp as well, even when it is closed
            // early.
            EXPECT_DOUBLE_EQ(Profile().GetLastTimeAdInterstitial(), now) << c.what;
            // An early close announces Start and End without Showed and asks for no save, so a
            // listener that grants on Showed gives nothing.
            if (closeEarly) {
                EXPECT_EQ(States(), (std::vector<EAdState>{EAdState::Start, EAdState::End})) << c.what;
                EXPECT_EQ(saves.saves.size(), saves_) << c.what;
            } else {
                // An assertion rather than an expectation, because the lines below index
                // signals[1].
                ASSERT_EQ(States(), (std::vector<EAdState>{EAdState::Start, EAdState::Showed, EAdState::End})) << c.what;
                EXPECT_EQ(signals[1].AdType, meta::EAdType::RewardedVideo);
                EXPECT_EQ(signals[1].AdPlacement, c.placement) << c.what;
                ASSERT_TRUE(ads->GetImpressionData().has_value()) << c.what;
                EXPECT_EQ(ads->GetImpressionData()->AdFormat, "REWARDED_VIDEO");
                EXPECT_EQ(signals[1].ImpressionData, ads->GetImpressionData()) << c.what << ": the signal carries it";
                EXPECT_FALSE(signals.front().ImpressionData.has_value()) << "Start carries no values";
                EXPECT_EQ(saves.saves.back(), true) << c.what << ": saved at once";
                EXPECT_EQ(Profile().GetLastLevelWhenAdShowed(), 17) << c.what;
            }
            // AdChest and Banner here are just what an unfilled signal holds. In the lives row
            // Start also says AdChest while Showed says LifesForAd, so listeners can take the
            // placement from Showed only.
            EXPECT_EQ(signals.front().AdPlacement, meta::EAdPlacement::AdChest) << "Start carries no values";
            EXPECT_EQ(signals.back().AdType, meta::EAdType::Banner) << "End carries no values";
        }
    }
    signals.clear();
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsLoaded(platform::ads::kRewardedVideo); }));
    // Names are turned into analytics item types for the signal. "NoSuchItem" matches none and is
    // left out, while the show itself goes on and succeeds.
    ASSERT_EQ(Settle(ads->ShowAdBoosterReward(ui::IRewardedAds::RewardMap{{"BoostExtraTime", 1}, {"NoSuchItem", 2}}), 0.25f),
              AdShowResult::Success);
    EXPECT_EQ(signals[1].Reward, (meta::AdSystem::Reward{{EAnalyticsItemType::BoostExtraTime, 1}}));
}

TEST_F(AdShowsTest, TheDoubleCoinsShowRecordsItsLevelFirst) {
    Fill({{"type", "rewarded_video"}, {"fail_to_show", true}});
    Start();
    // Differs from the 12 passed to the show, so the check below can tell that the argument is
    // recorded and not the current level.
    Profile().SetCurrentLevel(30);
    EXPECT_EQ(Settle(ads->ShowAdDoubleReward(12, meta::AdSystem::Reward{})), AdShowResult::Failed);
    // Written although the ad failed to show, whereas the counter below stays at 0.
    EXPECT_EQ(Profile().GetLastLevelDoubleReward(), 12);
    EXPECT_EQ(ads->GetAdsCounterData().AdDoubleRewardCount, 0);
}

TEST_F(AdShowsTest, TheDayStartsAtTheFirstTrustedSyncAndResetsAfter24HoursOrWhenTheClockGoesBack) {
    meta::AdsCounterData stored;
    stored.AdChestCount = 3;
    stored.AdBoosterCount = 2;
    Profile().SetAdsCounterData<meta::AdsCounterData>(stored);
    // Set before Start so that the clock's first request is rejected and the rules come up with a
    // clock that is not trusted.
    time.failing = true;
    Start(false);
    EXPECT_EQ(ads->GetAdsCounterData().AdChestCount, 3) << "an untrusted clock keeps the stored counts";
    time.failing = false;
    // Firing the return from the background makes the clock ask again; this time it gets an
    // answer, and the three stored chests are dropped.
    Sync(ads_test::kStartMs);
    EXPECT_EQ(ads->GetAdsCounterData().AdChestCount, 0) << "a fresh day at the first trusted sync";
    EXPECT_DOUBLE_EQ(ads->GetAdsCounterData().LastSessionStart, ads_test::kStart1900);
    EXPECT_FALSE(saves.saves.empty());
    // The flag tells an immediate save (true, as after a watched ad) from one left to the end of
    // the frame (false).
    EXPECT_FALSE(saves.saves.back()) << "saved at the end of the frame";

    struct Case {
        const char* what;
        long long ms;
        bool reset;
    };
    const long long hour = 3600LL * 1000;
    // The rows build on each other, so their order matters. The reset at 24 hours moves the day's
    // start there; 25 hours is then one hour into the new day and keeps the counts. The last row
    // has the same time as the first, 23 hours, but now lies before the day's start and resets.
    const std::vector<Case> cases = {
        {"23 hours later, in the same run", ads_test::kStartMs + 23 * hour, false},
        {"24 hours after the day began", ads_test::kStartMs + 24 * hour, true},
        {"an hour later", ads_test::kStartMs + 25 * hour, false},
        {"the clock went back before the day began", ads_test::kStartMs + 23 * hour, true},
    };
    double dayStart = ads_test::kStart1900;
    for (const Case& c : cases) {
        // Starts from the current counters so that LastSessionStart is kept; only the count to be
        // watched is changed.
        meta::AdsCounterData counts = ads->GetAdsCounterData();
        counts.AdEnergyRewardCount = 4;
        Profile().SetAdsCounterData<meta::AdsCounterData>(counts);
        // The rules hold counters of their own, so after writing the profile they must be told to
        // read it again before the clock moves.
        bus.Fire(save::SaveReloadSignal{});
        Sync(c.ms);
        // Milliseconds since 1970 become seconds since 1900. For the 24 hour row that is
        // 1,700,086,400 + 2,208,988,800 = 3,909,075,200. Rows without a reset keep the earlier
        // start.
        if (c.reset) dayStart = static_cast<double>(c.ms) / 1000.0 + 2208988800.0;
        EXPECT_EQ(ads->GetAdsCounterData().AdEnergyRewardCount, c.reset ? 0 : 4) << c.what;
        EXPECT_DOUBLE_EQ(ads->GetAdsCounterData().LastSessionStart, dayStart) << c.what;
    }
}

TEST_F(AdShowsTest, AReplacedProfileBringsItsOwnCounters) {
    Fill({{"type", "rewarded_video"}, {"length", 0.0}});
    Start();
    ASSERT_EQ(Settle(ads->ShowAdChestAds({})), AdShowResult::Success);
    ASSERT_EQ(ads->GetAdsCounterData().AdChestCount, 1);
    // A cloud save replaces the profile: it has counted two chests of its own.
    meta::AdsCounterData cloud;
    cloud.AdChestCount = 2;
    // Puts the cloud's counts in the current day, so they are not taken for an older day's.
    cloud.LastSessionStart = ads_test::kStart1900;
    Profile().SetAdsCounterData<meta::AdsCounterData>(cloud);
    bus.Fire(save::SaveReloadSignal{});
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsLoaded(platform::ads::kRewardedVideo); }));
    ASSERT_EQ(Settle(ads->ShowAdChestAds({})), AdShowResult::Success);
    // 2 from the cloud plus this show gives 3. Had the rules gone on from their own count of 1,
    // the profile would hold 2.
    EXPECT_EQ(Profile().GetAdsCounterData<meta::AdsCounterData>().AdChestCount, 3);
}

TEST_F(AdShowsTest, TheDeveloperCommandRestoresTheBoosterAndExtraTimeWaits) {
    Start();
    // Three different values, so a wait that is cleared or kept by mistake can be told from the
    // others.
    Profile().SetLastTimeAdBoosterReward(5);
    Profile().SetLastTimeAdExtraTimeReward(6);
    Profile().SetLastTimeAdEnergyReward(7);
    // Another command on the same signal must leave the waits alone.
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Win, {}});
    EXPECT_DOUBLE_EQ(Profile().GetLastTimeAdBoosterReward(), 5);
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::RestoreChests, {}});
    EXPECT_DOUBLE_EQ(Profile().GetLastTimeAdBoosterReward(), 0);
    EXPECT_DOUBLE_EQ(Profile().GetLastTimeAdExtraTimeReward(), 0);
    // The wait for lives is not part of this command and keeps its value.
    EXPECT_DOUBLE_EQ(Profile().GetLastTimeAdEnergyReward(), 7);
}

TEST_F(AdShowsTest, TheVariantFollowsTheRunningOptionAndASwitchDropsWhatWasWrittenIntoTheOldOne) {
    v1.Label = "one";
    v2.Label = "two";
    v4.Label = "four";
    // Has to come before Start, which hands the test manager to the ad system. Options count from
    // 0, so option 1 selects v2.
    RunMoreAds(1);
    Start(false);
    EXPECT_EQ(ads->GetSettings().Label, "two");
    // GetSettings gives access to the selected record itself, so this writes into v2 and not into
    // a copy.
    ads->GetSettings().AdChestCountInDay = 42;  // as the remote file writes it
    abTests->ToggleMultipleTest("MoreAds", 3);
    EXPECT_EQ(ads->GetSettings().Label, "four");
    EXPECT_TRUE(ads->IsV3V4());
    abTests->ToggleMultipleTest("MoreAds", 1);
    EXPECT_EQ(ads->GetSettings().Label, "two");
    EXPECT_EQ(ads->GetSettings().AdChestCountInDay, 42) << "the record itself keeps its values";
    abTests->ToggleMultipleTest("MoreAds", 0);
    // The level group's change must also leave the rules on the running option, here 0 and so v1.
    bus.Fire(online::LevelGroupChangedSignal{});
    EXPECT_EQ(ads->GetSettings().Label, "one");
    // The 42 went into v2 only; v1 still has the count it was made with.
    EXPECT_EQ(ads->GetSettings().AdChestCountInDay, 5);
}

// The real provider, except that its interstitial shows wait for the test,
// which rejects them (a provider breaking its contract, or a failure in the
// rules' own follow-up).
class HeldInterstitials final : public meta::IAdProvider {
public:
    // Keeps a reference without owning it, so the real provider has to outlive this wrapper.
    explicit HeldInterstitials(meta::IAdProvider& real) : _real(real) {}
    bool IsReady(meta::AdTypes type, std::string_view placement) const override { return _real.IsReady(type, placement); }
    platform::promise::Promise<AdShowResult> ShowRewarded(meta::AdTypes type, const std::string& placement,
                                                          const EventProperties& properties) override {
        return _real.ShowRewarded(type, placement, properties);
    }
    // Leaves the real provider out, so no ad plays. The caller's promise shares its state with the
    // one kept in pending: rejecting that one settles the caller's.
    platform::promise::Promise<AdShowResult> ShowInterstitial(meta::AdTypes, const std::string&) override {
        pending.push_back(platform::promise::Promise<AdShowResult>::Create());
        return pending.back();
    }
    std::optional<meta::AppLovinImpressionData> GetImpressionData(meta::EAdType type) const override {
        return _real.GetImpressionData(type);
    }
    void Initialize(bool onlyRewarded) override { _real.Initialize(onlyRewarded); }
    bool IsInitialized() const override { return _real.IsInitialized(); }
    bool IsSystemReady() const override { return _real.IsSystemReady(); }

    // Oldest show first. The test empties it after each rejection, so a size of 1 proves that
    // exactly one show was started.
    std::vector<platform::promise::Promise<AdShowResult>> pending;

private:
    meta::IAdProvider& _real;
};

TEST_F(AdShowsTest, ARejectedInterstitialIsReportedAsAnAdExceptionUnlessTheRulesAreGone) {
    test_support::AnalyticsWire analytics;
    // Start passes this pointer to the ad system's constructor, so it must be set before that
    // call.
    analyticsGroup = &analytics.Group();
    std::unique_ptr<HeldInterstitials> held;
    // Start calls this with the real provider and gives the result to the ad system. The return
    // type is spelled out because the lambda would otherwise deduce a copy of the wrapper instead
    // of a reference to it.
    showThrough = [&held](meta::IAdProvider& real) -> meta::IAdProvider& {
        held = std::make_unique<HeldInterstitials>(real);
        return *held;
    };
    Fill({{"type", "interstitial"}, {"length", 0.0}});
    Profile().SetCurrentLevel(8);
    Start();
    const std::system_error refused(std::error_code(5, std::generic_category()), "refused");
    struct Case {
        const char* what;
        // An exception_ptr carries either exception with its full type, which the rules need to
        // find the code of a system_error.
        std::exception_ptr error;
        std::vector<std::string> reported;
    };
    // The first reason is built from refused.what() because the standard library adds its own text
    // for error code 5 to "refused", and that text differs between platforms.
    const Case cases[] = {
        {"a system error keeps its code", std::make_exception_ptr(refused),
         {"ad_exception ad_placement=Interstitial reason=" + std::string(refused.what()) + " exception_id=5"}},
        {"any other failure reports 0", std::make_exception_ptr(std::runtime_error("no fill")),
         {"ad_exception ad_placement=Interstitial reason=no fill exception_id=0"}},
    };
    // Other events may be sent around a show, so only the ad_exception lines are compared.
    const auto failures = [&analytics] {
        std::vector<std::string> lines;
        for (const std::string& line : analytics.EventLines()) {
            if (line.starts_with("ad_exception")) lines.push_back(line);
        }
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        analytics.Clear();
        ChangeState(GameState::Victory, GameState::Menu);
        // In the second round this also shows that the rejected show before it does not hold back
        // the next interstitial.
        ASSERT_TRUE(ads->IsAdInterstitialReadyToShow(9));
        ads->TryShowInterstitial();
        ASSERT_EQ(held->pending.size(), 1u);
        held->pending.front().Reject(c.error);
        held->pending.clear();
        // Gives the rejection handler frames to run before the events are read.
        Step(2);
        EXPECT_EQ(failures(), c.reported);
    }
    // A rejection that nobody handles would be logged as an Exception entry, so finding none shows
    // that the rules caught both.
    for (const auto& entry : log->entries) {
        EXPECT_NE(entry.type, platform::log::LogType::Exception) << "handled, not left unhandled: " << entry.message;
    }

    // The rules go while the show runs: its late rejection reports nothing.
    analytics.Clear();
    ChangeState(GameState::Victory, GameState::Menu);
    ASSERT_TRUE(ads->IsAdInterstitialReadyToShow(9));
    ads->TryShowInterstitial();
    ASSERT_EQ(held->pending.size(), 1u);
    // Destroys the rules while the promise they wait on is still open in held. The fixture's Stop
    // checks for null, so tearing down afterwards still works.
    ads.reset();
    held->pending.front().Reject(std::runtime_error("late"));
    Step(2);
    // The analytics recorder is still alive and was cleared before this show, so an empty list
    // means the late handler did not report through the destroyed rules.
    EXPECT_TRUE(failures().empty());
}

}  // namespace
