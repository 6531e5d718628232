// The rate prompt through frames of the headless host on a fake clock: the
// level rule and the chest rule by table, the wait for an empty screen, the
// store review flow's outcomes, the days counted on the server clock alone,
// and Rated ending every later prompt.

#include "app/async/AsyncManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/rate/RateManager.h"
#include "meta/rewards/rate/RateManagerSettingsJson.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/services/review/ReviewClient.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/settings/RateWindow.h"
#include "ui/windows/settings/RateWindowFakeNative.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using platform::services::review::ReviewErrorCode;
// Last prompt time and server clock are both in seconds, so ages given in days are multiplied by
// this.
constexpr double kRateDay = 86400.0;
// Some server time, in seconds since 1900.
constexpr double kRateNow = 3'900'000'000.0;

struct ServerClock final : online::INetworkTimeManager {
    // Subtracting 2208988800 moves the 1900 count to the 1970 epoch: 3,900,000,000 becomes
    // 1,691,011,200, and the zone then adds 43,200.
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        // Twelve zone hours ahead: the prompt's days must not see them.
        return std::chrono::system_clock::time_point(std::chrono::seconds(static_cast<long long>(seconds - 2208988800.0 + 12 * 3600)));
    }
    double GetTotalSeconds() const override { return seconds; }
    // Stepping frames does not move this clock. A prompt is therefore stamped with exactly
    // kRateNow, and the tests can compare for equality.
    double seconds = kRateNow;
};

// Until Set is called the pointer is null, which the rate manager sees as no running test. That is
// how the cases without an option are played.
class RateOption final : public online::IABTestManager {
public:
    std::shared_ptr<const online::IABTest> GetRunningTest(std::string_view) const override { return nullptr; }
    std::shared_ptr<const online::IMultipleTest> GetRunningMultipleTest(std::string_view id) const override {
        return test && test->CompareId(id) ? test : nullptr;
    }
    std::string GetSupportUrlVersionString() const override { return {}; }
    void Run() override {}
    void Set(const std::string& option) {
        const std::vector<std::string> options{"native_window", "5_lvl", "8_lvl", "14_lvl", "x_lvl"};
        test = std::make_shared<online::MultipleTestGeneric>(online::ABTests::RateWindowV5, 9, options, true);
        // The selected option is an index into the list above, so "5_lvl" gives 1. A new option
        // name has to be added to that list before a case can use it.
        test->SelectedOption = static_cast<int>(std::find(options.begin(), options.end(), option) - options.begin());
    }
    std::shared_ptr<online::MultipleTestGeneric> test;
};

enum class Prompt { None, Native, Window };

// Drives a real RateManager by stepping frames. A test writes the profile first, then starts the
// manager, steps past its delay and asks Shown which prompt came up. The manager can be dropped
// and started again over the same profile, which is how later sessions are played.
class RateManagerTest : public test_support::HostFixture {
protected:
    RateManagerTest() {
        bus.DeclareSignal<meta::ChestOpenSignal>();
        // The delay before a prompt runs on this component, and stepping the host's frames is what
        // moves it on.
        async = &platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        RateWindow();  // the menu shows only a registered window
    }
    ~RateManagerTest() override {
        // Tests that loop leave their last manager disposed but still in the optional, so Dispose
        // has to bear a second call.
        if (manager) manager->Dispose();
    }
    // The profile at `level` (current level, or the challenge serial of this
    // major version), last prompted `daysAgo` days ago (none when negative).
    void Profile(int level, double daysAgo = -1, save::ELevelType type = save::ELevelType::Current) {
        saves.profile.SetTypeLevel(type);
        // For the other level types the current level is set to 3, so a prompt can't come from the
        // current level by accident.
        saves.profile.SetCurrentLevel(type == save::ELevelType::Current ? level : 3);
        // The serial has no setter here and is raised one step at a time. The "1.0" must fit the
        // game version that Start passes, or the manager would look up another serial.
        for (int i = 0; i < (type == save::ELevelType::Random ? level : 0); ++i) {
            saves.profile.IncreaseChallengeLevelSerialNumber("1.0");
        }
        meta::RateManager::Settings settings;
        // Without this line LastTime keeps its default of 0, which stands for never prompted.
        if (daysAgo >= 0) settings.LastTime = kRateNow - daysAgo * kRateDay;
        saves.profile.SetRateManagerSettings<meta::RateManager::Settings>(settings);
    }
    // The profile must be written before this call. Leaving the option out keeps whichever one was
    // set before; it does not clear it.
    meta::RateManager& Start(const std::optional<std::string>& option = std::nullopt) {
        if (option) ab.Set(*option);
        manager.emplace(bus, windows.menu, saves, nullptr, *async, clock, "market://details?id=com.example.game",
                        core::GameVersion{"1.0.0.1"}, &ab, review);
        manager->Initialize();
        return *manager;
    }
    test_support::RecordingWindow& RateWindow() { return test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::RateWindowFakeNative::ClassName); }
    Prompt Shown() {
        // This is a running count of requests, not what is on screen now. A test that starts
        // several managers has to reset the review client between them.
        if (review.Requests > 0) return Prompt::Native;
        return windows.menu.IsShowingWindow<ui::RateWindowFakeNative>() ? Prompt::Window : Prompt::None;
    }
    ui::RateWindow::WindowParams ShownParams() {
        // Throws if the window was never shown or was given other arguments, so call it only once
        // Shown has returned Window.
        return std::any_cast<ui::RateWindow::WindowParams>(RateWindow().Args().at(0));
    }
    std::size_t Logged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& entry : log->entries) count += entry.message.find(part) != std::string::npos;
        return count;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    // Declared ahead of the objects under test, so it is destroyed after them and also records
    // what they log while going away.
    platform::log::ScopedLogHandler scope{log};
    platform::signals::SignalBus bus;
    app::AsyncManager* async = nullptr;
    test_support::StandaloneWindows windows;
    test_support::ProfileSaveManager saves;
    ServerClock clock;
    RateOption ab;
    platform::services::review::LocalReviewClient review;
    // The last member, so it goes first, while everything it refers to still exists. Being
    // optional lets a test drop it and start another.
    std::optional<meta::RateManager> manager;
};

// The expected never button is looked at only when the prompt is the window; for the other prompts
// its value means nothing.
struct LevelCase {
    const char* name;
    std::optional<std::string> option;
    int level;
    double daysAgo;
    save::ELevelType type;
    Prompt prompt;
    bool neverButton;
};

class RateLevelRuleTest : public RateManagerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RateLevelRuleTest, PromptsOnReturnToTheMenu) {
    const LevelCase& c = GetParam();
    Profile(c.level, c.daysAgo, c.type);
    Start(c.option);
    // 1.9 s and then 0.2 s more bring the time to 2.1 s, so the two-second delay is checked from
    // both sides.
    StepSeconds(1.9f);
    EXPECT_EQ(Shown(), Prompt::None) << "two seconds first";
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), c.prompt);
    if (c.prompt == Prompt::Window) EXPECT_EQ(ShownParams().IsNeverButtonActive, c.neverButton);
    if (c.prompt == Prompt::Window) EXPECT_EQ(ShownParams().Trigger, ui::ERateTrigger::Unknown);
    const bool ran = c.prompt != Prompt::None;
    // A prompt stamps the server time; without one the old stamp must survive. PromptedToday keeps
    // kRateNow - 43200, and a profile never prompted keeps 0.
    EXPECT_EQ(saves.profile.GetRateManagerSettings<meta::RateManager::Settings>().LastTime,
              ran ? kRateNow : (c.daysAgo >= 0 ? kRateNow - c.daysAgo * kRateDay : 0.0));
    EXPECT_FALSE(manager->IsPromptPending());
}

// Rows come in pairs around a limit. Native prompts at 8 but not at 9, and the never button is
// there at 90 but not at 60. An age of 0.99 days is 85,536 s and too young, while 1.0 is 86,400 s
// and enough. If the zone's twelve hours were added, PromptedToday and AlmostADay would both reach
// a full day and prompt.
INSTANTIATE_TEST_SUITE_P(
    Table, RateLevelRuleTest,
    ::testing::Values(
        LevelCase{"NoTestLevel8", std::nullopt, 8, -1, save::ELevelType::Current, Prompt::Native, false},
        LevelCase{"Native8", "native_window", 8, -1, save::ELevelType::Current, Prompt::Native, false},
        LevelCase{"Native9", "native_window", 9, -1, save::ELevelType::Current, Prompt::None, false},
        LevelCase{"Five5", "5_lvl", 5, -1, save::ELevelType::Current, Prompt::Window, false},
        LevelCase{"Five90NeverButton", "5_lvl", 90, -1, save::ELevelType::Current, Prompt::Window, true},
        LevelCase{"Fourteen60", "14_lvl", 60, -1, save::ELevelType::Current, Prompt::Window, false},
        LevelCase{"Eight8", "8_lvl", 8, 3, save::ELevelType::Current, Prompt::Window, false},
        LevelCase{"UnknownOption", "x_lvl", 30, -1, save::ELevelType::Current, Prompt::None, false},
        LevelCase{"ChallengeSerial8", std::nullopt, 8, -1, save::ELevelType::Random, Prompt::Native, false},
        LevelCase{"OtherLevelType", "5_lvl", 5, -1, save::ELevelType::Previous, Prompt::None, false},
        LevelCase{"PromptedToday", "5_lvl", 5, 0.5, save::ELevelType::Current, Prompt::None, false},
        // Under a day on the server clock, whatever the zone: the zone's hours are not added to now.
        LevelCase{"AlmostADay", "5_lvl", 5, 0.99, save::ELevelType::Current, Prompt::None, false},
        LevelCase{"ADayAgo", "5_lvl", 5, 1.0, save::ELevelType::Current, Prompt::Window, false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(RateManagerTest, ThePromptWaitsForTheMenuWindowsToClose) {
    Profile(8);
    Start();
    auto& other = test_support::RecordingWindowIn(windows.menu, windows.Bus(), "DailyRewardsWindow");
    windows.menu.Show(other);
    // Well past the delay, the request is still held back and stays pending; it is not given up.
    StepSeconds(5.0f);
    EXPECT_EQ(review.Requests, 0);
    EXPECT_TRUE(manager->IsPromptPending());
    windows.menu.Hide(other);
    // Two frames are enough after the window closes, so the two seconds are not waited a second
    // time.
    Step(2);
    EXPECT_EQ(review.Requests, 1);
    EXPECT_EQ(review.Launches, 1);
    EXPECT_EQ(Logged("[RateManager] Try Show GooglePlayReview."), 1u);
    EXPECT_FALSE(saves.profile.GetRateManagerSettings<meta::RateManager::Settings>().IsRated)
        << "the store flow never counts as rated";
}

TEST_F(RateManagerTest, TheReviewFlowsErrorsAreLoggedAndThePromptStillCounts) {
    struct Case {
        ReviewErrorCode request;
        bool empty;
        ReviewErrorCode launch;
        int launches;
        const char* line;
    };
    const Case cases[] = {
        {ReviewErrorCode::StoreNotAvailable, false, ReviewErrorCode::NoError, 0,
         "[RateManager] Can't show review: StoreNotAvailable"},
        {ReviewErrorCode::NoError, true, ReviewErrorCode::NoError, 0,
         "[RateManager] Can't show review: ReviewInfo is null"},
        {ReviewErrorCode::NoError, false, ReviewErrorCode::InternalError, 1,
         "[RateManager] Can't show review: InternalError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The old manager refers to the review client, so it goes before the client is set back.
        // The assignment clears the counts in place, and the next manager uses the same object.
        manager.reset();
        review = {};
        review.RequestError = c.request;
        review.EmptyResult = c.empty;
        review.LaunchError = c.launch;
        log->entries.clear();
        Profile(8);
        Start();
        StepSeconds(2.1f);
        EXPECT_EQ(review.Requests, 1);
        EXPECT_EQ(review.Launches, c.launches);
        EXPECT_EQ(Logged(c.line), 1u);
        // A failed review still stamps the time, so the player is not asked again at the next
        // return to the menu.
        EXPECT_EQ(saves.profile.GetRateManagerSettings<meta::RateManager::Settings>().LastTime, kRateNow);
        manager->Dispose();
    }
}

TEST_F(RateManagerTest, ChestRulePromptsOnEventAndDailyChestsFromLevel121) {
    struct Case {
        int level;
        double daysAgo;
        core::EChestType chest;
        bool prompts;
        ui::ERateTrigger trigger;
    };
    // The chest rule has limits of its own: level 121 passes and 120 does not, and 2 days are
    // enough where 1.5 are not, although the level rule is content with one. Level and star chests
    // prompt nothing even with both limits met.
    const Case cases[] = {
        {121, 2, core::EChestType::DailyReward, true, ui::ERateTrigger::DailyReward},
        {121, 2, core::EChestType::EventChest, true, ui::ERateTrigger::EventChest},
        {120, 2, core::EChestType::DailyReward, false, {}},
        {121, 1.5, core::EChestType::DailyReward, false, {}},
        {200, 5, core::EChestType::LevelChest, false, {}},
        {200, 5, core::EChestType::StarChest, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        manager.reset();
        // A window left from the previous case would hold back the next prompt and fail the check
        // made before the chest opens.
        windows.menu.HideAll();
        Profile(c.level, c.daysAgo);
        Start("x_lvl");  // an option without a level rule
        // Steps past the start's own delay, so whatever shows later can only come from the chest.
        StepSeconds(3.0f);
        ASSERT_FALSE(windows.menu.IsShowingWindow<ui::RateWindowFakeNative>());
        bus.Fire(meta::ChestOpenSignal{c.chest});
        StepSeconds(2.1f);
        ASSERT_EQ(windows.menu.IsShowingWindow<ui::RateWindowFakeNative>(), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(ShownParams().Trigger, c.trigger);
            EXPECT_FALSE(ShownParams().IsNeverButtonActive);
        }
        manager->Dispose();
    }
}

TEST_F(RateManagerTest, AfterRatedNoRulePromptsAgain) {
    // Level 121 and ten days would satisfy the chest rule, so only the rating can be what keeps
    // the prompt away.
    Profile(121, 10);
    Start("5_lvl").Rated();
    EXPECT_TRUE(saves.profile.GetRateManagerSettings<meta::RateManager::Settings>().IsRated);
    manager->Dispose();
    // The second manager knows of the rating only through the profile, which proves that it was
    // saved and not just remembered.
    manager.reset();
    saves.profile.SetCurrentLevel(150);  // a multiple of 30
    Start("5_lvl");
    bus.Fire(meta::ChestOpenSignal{core::EChestType::DailyReward});
    StepSeconds(5.0f);
    EXPECT_EQ(Shown(), Prompt::None);
    EXPECT_EQ(manager->AppleStoreID(), "market://details?id=com.example.game");
}

}  // namespace
