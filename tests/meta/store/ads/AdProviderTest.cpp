// The provider over the ad SDK against the local ad network: start-up,
// shows that play to their end, are closed early, fail or are replaced, the
// revenue record, and the provider that shows nothing.

#include "tests/meta/store/ads/AdsWorld.h"

#include "meta/store/ads/DummyMonetization.h"
#include "platform/ads/LocalAdScreen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

#include <gtest/gtest.h>

namespace {

using meta::AdShowResult;
using meta::AdTypes;

// Drives the provider through AdsWorld: a test describes the next ad with Fill, builds the SDK,
// provider and rules with Start, then steps frames until a state is reached or a show's promise
// settles. One server serves all the tests, but the fixture's constructor resets the network, so
// no fill or impression carries over from one test to the next.
class AdProviderTest : public ads_test::AdsWorld {};

TEST_F(AdProviderTest, StartsWithTheKeyAndReportsInitialisedOnlyOnceTheNetworkAnswered) {
    // Passing false skips the wait for loaded ads. With the default, Start would return only after
    // the provider is initialised, and the unanswered state checked next could not be seen.
    Start(false);
    EXPECT_FALSE(provider->IsInitialized()) << "the SDK has not called back yet";
    EXPECT_FALSE(ads->IsAdEnergyRewardReadyToShow());
    ASSERT_TRUE(FramesUntil([&] { return provider->IsReady(AdTypes::Rewarded, "rewardedVideo"); }));
    EXPECT_TRUE(provider->IsInitialized());
    EXPECT_TRUE(provider->IsSystemReady());
    EXPECT_FALSE(provider->IsReady(AdTypes::Banner, "banner"));
    // The log recorder is in place before Start makes the provider, so messages from start-up are
    // searched for the key as well.
    for (const auto& entry : log->entries) EXPECT_EQ(entry.message.find(ads_test::kKey), std::string::npos);
}

TEST_F(AdProviderTest, APayerStartsRewardedVideoOnly) {
    // The profile must be a payer's before Start: its wait asks for a loaded interstitial unless
    // the profile is a payer's.
    Profile().SetIsPayUser();
    Start();
    // Thirty more frames give an interstitial load time to arrive, so that its absence below means
    // it was not requested rather than just late.
    Step(30);
    EXPECT_TRUE(provider->IsReady(AdTypes::Rewarded, "rewardedVideo"));
    EXPECT_FALSE(provider->IsReady(AdTypes::Interstitial, "video"));
}

TEST_F(AdProviderTest, EachShowAnswersHowTheAdEnded) {
    struct Case {
        const char* what;
        // Holds only what differs between rows; the loop adds the type and the placement. A
        // "length" key also marks the rows whose ad really appears and so leaves an impression.
        nlohmann::json fill;  // at the placement "rewardedVideo"
        bool closeEarly;
        AdShowResult expected;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"played to its end", {{"length", 1.0}}, false, AdShowResult::Success, true},
        {"closed before its end", {{"length", 30.0}}, true, AdShowResult::Failed, false},
        {"failed to show", {{"fail_to_show", true}}, false, AdShowResult::Failed, false},
        {"no ad for the placement", {{"fill", false}}, false, AdShowResult::Failed, false},
    };
    Start();
    for (const Case& c : cases) {
        // Copied because the row is const and the two shared keys still have to be added.
        nlohmann::json fill = c.fill;
        fill["type"] = "rewarded_video";
        fill["placement"] = "rewardedVideo";
        Fill(fill);
        // Waits in the "no ad for the placement" row too: a fill that names a placement governs
        // shows there, not loads, so the provider still becomes ready and the refusal comes only
        // at the show.
        ASSERT_TRUE(FramesUntil([&] { return provider->IsReady(AdTypes::Rewarded, "rewardedVideo"); })) << c.what;
        // Impressions pile up over the rows, so each row compares with the count taken just before
        // its own show.
        const std::size_t before = Impressions().size();
        auto show = provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {});
        if (c.closeEarly) {
            ASSERT_TRUE(FramesUntil([&] { return sdk->IsShowing(); })) << c.what;
            // Ten frames into a 30 second ad the promise must still be open: appearing on screen
            // does not settle it, only the ad's end does.
            Step(10);
            EXPECT_TRUE(show.IsPending()) << c.what;
            sdk->Close();
        }
        // Frames of a quarter second carry the one second ad to its end in about four steps.
        EXPECT_EQ(Settle(show, 0.25f), c.expected) << c.what;
        // For rows without a length the count below is right from the start, so the wait would
        // pass at once. These frames give an unwanted impression the chance to turn up first.
        Step(5);
        ASSERT_TRUE(FramesUntil([&] { return Impressions().size() == before + (c.fill.contains("length") ? 1 : 0); }))
            << c.what;
        if (c.fill.contains("length")) {
            // The impression can be listed before its end is reported, so "finished" is read only
            // once "closed" is set.
            ASSERT_TRUE(FramesUntil([&] { return Impressions().back()["closed"].get<bool>(); })) << c.what;
            EXPECT_EQ(Impressions().back()["finished"].get<bool>(), c.finished) << c.what;
        }
    }
}

TEST_F(AdProviderTest, ASecondShowEndsThePendingOneWithFailedAtOnce) {
    Fill({{"type", "rewarded_video"}, {"length", 0.5}});
    Start();
    auto first = provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {});
    // The second show needs an ad of its own, so the test waits until the first is on screen and
    // another one has loaded behind it.
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsShowing() && provider->IsReady(AdTypes::Rewarded, "rewardedVideo"); }));
    auto second = provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {});
    // No frame runs between the second call and this check, so the first promise has to be settled
    // inside ShowRewarded itself.
    ASSERT_TRUE(first.IsResolved());
    EXPECT_EQ(first.Value(), AdShowResult::Failed);
    EXPECT_EQ(Settle(second, 0.25f), AdShowResult::Success) << "the second ad replaces the first on screen";
}

TEST_F(AdProviderTest, TheRevenueRecordOfTheLastAdAnswersForEveryType) {
    Fill({{"type", "rewarded_video"}, {"length", 0.0}, {"revenue", 0.25}});
    Start();
    EXPECT_FALSE(provider->GetImpressionData(meta::EAdType::RewardedVideo).has_value());
    ASSERT_EQ(Settle(provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {})), AdShowResult::Success);
    // Asks for the interstitial's record although only a rewarded ad was shown: the type passed in
    // does not filter, and the format below still reads REWARDED_VIDEO.
    const auto data = provider->GetImpressionData(meta::EAdType::Interstitial);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->AdFormat, "REWARDED_VIDEO");
    EXPECT_EQ(data->AdPlacement, "rewardedVideo");
    EXPECT_EQ(data->AdNetworkPlacement, "rewardedVideo");
    EXPECT_EQ(data->AdUnitId, "rewarded_video_unit");
    EXPECT_EQ(data->AdNetwork, "LocalAdNetwork");
    EXPECT_EQ(data->Country, "Unknown");
    EXPECT_EQ(data->CreativeId, "Unknown");
    EXPECT_EQ(data->Revenue, 0.25);
    EXPECT_FALSE(data->LifetimeRevenue.has_value());
}

TEST_F(AdProviderTest, AnInterstitialClosedIsASuccessAndItsFailureAFailure) {
    Start();
    Fill({{"type", "interstitial"}, {"length", 30.0}});
    auto closed = provider->ShowInterstitial(AdTypes::Interstitial, "video");
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsShowing(); }));
    sdk->Close();
    // Unlike a rewarded ad, an interstitial closed long before its 30 seconds are up is a Success,
    // since no reward depends on watching it through.
    EXPECT_EQ(Settle(closed), AdShowResult::Success);
    Fill({{"type", "interstitial"}, {"fail_to_show", true}});
    ASSERT_TRUE(FramesUntil([&] { return provider->IsReady(AdTypes::Interstitial, "video"); }));
    EXPECT_EQ(Settle(provider->ShowInterstitial(AdTypes::Interstitial, "video")), AdShowResult::Failed);
}

TEST_F(AdProviderTest, TheAdPlaysOnAPanelThatCountsDownAndWhoseCloseButtonEndsItEarly) {
    platform::ui::RegisterComponents(host().Components());
    // Start copies the template name into the network settings, so it has to be set before that
    // call.
    screenTemplate = "ui/AdScreen";
    Fill({{"type", "rewarded_video"}, {"length", 30.0}});
    Start();
    auto show = provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {});
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsShowing(); }));
    platform::ads::LocalAdScreen* screen = sdk->Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Visible());
    platform::engine::SceneObject& root = *screen->Root();
    auto text = [&](const char* name) { return root.Find(name)->GetComponent<platform::ui::Text>()->text(); };
    EXPECT_EQ(text("Placement"), "rewardedVideo");
    EXPECT_EQ(text("Countdown"), "30 s");
    // 30 - 2.5 leaves 27.5 seconds, which the panel shows as 28.
    StepSeconds(2.5f);
    EXPECT_EQ(text("Countdown"), "28 s") << "whole seconds left, rounded up";

    // Pressing the panel's own button, instead of calling sdk->Close(), also checks that the
    // button is wired to the running ad.
    root.Find("Close")->GetComponent<platform::ui::Button>()->Press();
    EXPECT_EQ(Settle(show), AdShowResult::Failed) << "closed before its end: no reward";
    EXPECT_FALSE(screen->Visible());

    Fill({{"type", "rewarded_video"}, {"length", 0.5}});
    ASSERT_TRUE(FramesUntil([&] { return provider->IsReady(AdTypes::Rewarded, "rewardedVideo"); }));
    auto watched = provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {});
    ASSERT_TRUE(FramesUntil([&] { return sdk->IsShowing(); }));
    EXPECT_EQ(sdk->Screen()->Root(), &root) << "one panel for every ad";
    EXPECT_TRUE(screen->Visible());
    EXPECT_EQ(Settle(watched, 0.25f), AdShowResult::Success);
    EXPECT_FALSE(screen->Visible()) << "hidden when the ad has played";
}

TEST_F(AdProviderTest, AMissingPanelTemplateIsLoggedAndTheAdStillPlays) {
    screenTemplate = "ui/NoSuchAdScreen";
    Fill({{"type", "rewarded_video"}, {"length", 0.5}});
    Start();
    EXPECT_EQ(Settle(provider->ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {}), 0.25f), AdShowResult::Success);
    // With no panel the SDK has no screen to hand out, yet the show above still ran its length and
    // succeeded.
    EXPECT_EQ(sdk->Screen(), nullptr);
    bool logged = false;
    for (const auto& entry : log->entries) logged = logged || entry.message.find("ad screen") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AdProviderTest, TheNetworkRefusesAMalformedKeyAndAnUnknownApp) {
    test_support::BackendHttpClient http(server->Port());
    EXPECT_EQ(http.Send("POST", "/ads/init", R"({"app_key": "ABC", "ad_types": ["interstitial"]})").status, 400);
    // Forty-eight characters like the real key, so it is well formed, but no app was initialised
    // with it: the answer is 401, not 400.
    EXPECT_EQ(http.Send("POST", "/ads/load",
                        nlohmann::json{{"app_key", std::string(48, 'e')}, {"type", "interstitial"}}.dump())
                  .status,
              401);
    // Goes through TestCall because Fill asserts a 200 and could not show the refusal.
    EXPECT_EQ(server->TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"length", -1}}).status, 400);
}

TEST_F(AdProviderTest, TheProviderThatShowsNothingNeverOffersAndNeverReportsAWatchedAd) {
    meta::DummyMonetization dummy;
    dummy.Initialize(false);
    EXPECT_TRUE(dummy.IsInitialized());
    EXPECT_FALSE(dummy.IsReady(AdTypes::Rewarded, "rewardedVideo"));
    // A caller that does not ask IsReady first must not be able to grant a reward.
    EXPECT_EQ(dummy.ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {}).Value(), AdShowResult::Failed);
    // Value() is read without stepping a frame, so both shows must return promises that are
    // already resolved.
    EXPECT_EQ(dummy.ShowInterstitial(AdTypes::Interstitial, "video").Value(), AdShowResult::Failed);
}

}  // namespace
