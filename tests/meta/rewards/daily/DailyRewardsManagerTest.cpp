// The daily reward's cycle on the player's clock through frames of the
// headless host: the server clock is the game's NetworkTimeManager over a
// backend whose answer the test sets (moving time is a new answer on the
// return from the background), the 5-second checks run on the frame time.
#include "app/flow/GameSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/rewards/daily/DailyRewardsManagerInstaller.h"
#include "meta/rewards/daily/DailyRewardsSettingsJson.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "online/community/notifications/planners/DailyRewardNotificationHandler.h"
#include "online/network/NetworkTimeManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::EDay;
using meta::DailyRewardsManager;
using meta::EDailyRewardsState;
using namespace std::chrono;

constexpr double kDay = 86400.0;

// Seconds since 1970 of a date and time in UTC.
double At(int year, unsigned month, unsigned day, int hours = 0, int minutes = 0, int seconds = 0) {
    // The calendar date gives midnight UTC as whole days since 1970, and the time of day is added
    // in seconds, so At(2026, 3, 10, 15) is that midnight plus 54000. Whole seconds of this size
    // are exact in a double, which lets the tests compare times with plain equality.
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return static_cast<double>(duration_cast<std::chrono::seconds>(date.time_since_epoch()).count() + hours * 3600 +
                               minutes * 60 + seconds);
}

// Stands in for the time service. With a value it resolves at once with the service's nested JSON,
// the milliseconds written as a quoted string; without one it rejects, which is how a test plays
// being offline.
class ScriptedServerTime final : public online::IServiceTimeBackend {
public:
    platform::promise::Promise<std::string> GetNtpTime() override {
        if (!seconds1970) return platform::promise::Promise<std::string>::Rejected(std::runtime_error("offline"));
        // Milliseconds since 1970 are about 1.8e12 for these dates, beyond a 32-bit integer, hence
        // long long.
        const auto ms = static_cast<long long>(*seconds1970 * 1000.0);
        return platform::promise::Promise<std::string>::Resolved(R"({"data":{"response":{"data":")" +
                                                                 std::to_string(ms) + R"("}}})");
    }
    std::optional<double> seconds1970;
};

// Joins a real clock and a real manager over one bus and one profile. A test stores a record if it
// needs one, calls StartClock, then Make, and moves on with MoveTo for the server time and Frames
// for the check timer. The two times are independent: frames bring the next check nearer but don't
// change the date.
class DailyRewardsTest : public test_support::HostFixture {
protected:
    DailyRewardsTest() {
        // The signals are declared before anything subscribes or fires on this bus. The
        // subscription below counts announcements, and level 20 puts the player above Make's
        // default unlock level of 14.
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<devtools::DevModeCommandSignal>();
        bus.DeclareSignal<meta::DailyRewardsUpdatedSignal>();
        token = bus.Subscribe<meta::DailyRewardsUpdatedSignal>([this](const meta::DailyRewardsUpdatedSignal&) { ++updates; });
        saves.profile.SetCurrentLevel(20);
    }
    ~DailyRewardsTest() override {
        // The manager goes first because it holds a reference to the clock. Both may be null,
        // since a test needn't create either.
        if (daily) daily->Dispose();
        if (clock) clock->Dispose();
    }

    // The server clock answers `seconds` (nothing: the request fails).
    void StartClock(std::optional<double> seconds, int zoneHours = 0) {
        // The answer, the zone and the device clock are all set before Initialize, so the first
        // request already sees them. The device clock stands in 2020, years from the dates used
        // here, so a result based on it would fail the comparisons plainly.
        server.seconds1970 = seconds;
        clock = std::make_unique<online::NetworkTimeManager>(bus, nullptr, nullptr, server);
        clock->SetZoneHours(zoneHours);
        clock->SetDeviceClock([] { return At(2020, 1, 1); });
        clock->Initialize();
    }
    // The player comes back from the background at this server time.
    void MoveTo(std::optional<double> seconds) {
        server.seconds1970 = seconds;
        bus.Fire(app::ApplicationPauseSignal{false});
    }
    DailyRewardsManager& Make(int unlockLevel = 14) {
        // The old manager is disposed before the new one is built, so two never listen on the bus
        // together. Disposing also writes its record, which the new one then reads from the
        // profile: this is how a test plays a restart.
        if (daily) daily->Dispose();
        daily = std::make_unique<DailyRewardsManager>(bus, saves, *clock, unlockLevel);
        return *daily;
    }
    // Frames of the host, the manager ticked in each as its container would.
    void Frames(float seconds) {
        // Sixty frames make a second, and the added half rounds to the nearest frame, so a product
        // such as 0.2f * 60 can't lose a frame to float error. Step comes before Tick so the
        // manager sees the time of the frame just made.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step();
            daily->Tick();
        }
    }
    // Reads the record back from the profile, not from the manager, so comparing it with
    // GetSettings tells whether the latest change has been saved.
    DailyRewardsManager::Settings Saved() { return saves.profile.GetDailyRewardsSettings<DailyRewardsManager::Settings>(); }
    void Store(DailyRewardsManager::Settings settings) { saves.profile.SetDailyRewardsSettings(settings); }

    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    ScriptedServerTime server;
    std::unique_ptr<online::NetworkTimeManager> clock;
    std::unique_ptr<DailyRewardsManager> daily;
    platform::signals::SubscriptionToken token;
    int updates = 0;
};

TEST_F(DailyRewardsTest, ANewPlayerWithATrustedClockHasDayOneOpenAtOnce) {
    StartClock(At(2026, 3, 10, 15));
    auto& manager = Make();
    EXPECT_EQ(updates, 2) << "the reset, then the check";
    EXPECT_TRUE(manager.IsUnlocked());
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day1));
    EXPECT_EQ(manager.GetSettings().NextDay, At(2026, 3, 9)) << "yesterday's midnight";
    // A reset puts the last opening exactly 24 hours before now, while the next day is a midnight;
    // the two are not the same moment.
    EXPECT_EQ(manager.GetSettings().LastOpen, At(2026, 3, 10, 15) - kDay);
    EXPECT_EQ(Saved(), DailyRewardsManager::Settings{}) << "a reset is not saved by itself";
}

TEST_F(DailyRewardsTest, AClaimClosesUntilMidnightAndAnUnclaimedDayResetsTheCycle) {
    // The fields are the next day's time, the last opening, the day and the state. This day opened
    // at midnight and it is 15:00, less than a day later, so the start keeps it and doesn't reset.
    Store({At(2026, 3, 10), At(2026, 3, 9, 12), EDay::Day3, EDailyRewardsState::Open});
    StartClock(At(2026, 3, 10, 15));
    auto& manager = Make();
    ASSERT_TRUE(manager.TryDayOpened(EDay::Day3));
    manager.Open();
    // A claim does four things together: the next time becomes the coming midnight, the last
    // opening becomes now, the day moves on by one and the state closes. It is saved at once,
    // unlike a reset or an opening made by a check.
    EXPECT_EQ(manager.GetSettings(),
              (DailyRewardsManager::Settings{At(2026, 3, 11), At(2026, 3, 10, 15), EDay::Day4, EDailyRewardsState::Close}));
    EXPECT_EQ(Saved(), manager.GetSettings());

    // The checks fall every 5 seconds from the start; the test looks half-way between.
    MoveTo(At(2026, 3, 10, 23, 59, 30));
    EXPECT_EQ(manager.GetLastTime(), 30);
    EXPECT_EQ(manager.GetRestoreTime(), system_clock::time_point(seconds(static_cast<long long>(At(2026, 3, 11)))));
    // With checks at 5, 10 and 15 seconds, 7.5 stops half-way. The next 2.4 reach 9.9, still
    // before the check, and 0.2 more reach 10.1, just past it. The last 2.4 return to a half-way
    // point at 12.5, so each later Frames(5) holds exactly one check.
    Frames(7.5f);
    EXPECT_FALSE(manager.IsOpen());

    MoveTo(At(2026, 3, 11, 0, 0, 1));
    const int before = updates;
    Frames(2.4f);
    EXPECT_FALSE(manager.IsOpen()) << "the check runs every 5 seconds";
    Frames(0.2f);
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day4));
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(Saved().State, EDailyRewardsState::Close) << "the opening is saved with the next save";
    Frames(2.4f);

    // Day 4 opened at midnight on the 11th. At midnight on the 12th exactly 86400 seconds have
    // passed and it is kept; one second more and the check resets the cycle. The limit is strictly
    // more than a day.
    MoveTo(At(2026, 3, 12));
    Frames(5);
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day4)) << "exactly one day after the opening is not missed yet";
    MoveTo(At(2026, 3, 12, 0, 0, 1));
    Frames(5);
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day1));
    EXPECT_EQ(manager.GetSettings().NextDay, At(2026, 3, 11));
}

// A reset sets the next day to yesterday's midnight, here 32 hours before 08:00, so the new Day 1
// is itself over a day old and the next check finds it missed again. In 17.5 seconds the checks at
// 5, 10 and 15 add three announcements.
TEST_F(DailyRewardsTest, EveryCheckAfterAResetResetsAndAnnouncesAgain) {
    Store({At(2026, 3, 1), 0, EDay::Day5, EDailyRewardsState::Open});
    StartClock(At(2026, 3, 10, 8));
    auto& manager = Make();
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day1));
    const int afterStart = updates;
    Frames(17.5f);
    EXPECT_EQ(updates, afterStart + 3);
    EXPECT_EQ(manager.GetSettings().NextDay, At(2026, 3, 9));
}

TEST_F(DailyRewardsTest, DaySevenLeadsToDayOneAndAMissedDayWhileClosedWaitsForTheNextStart) {
    Store({At(2026, 3, 10), 0, EDay::Day7, EDailyRewardsState::Open});
    StartClock(At(2026, 3, 10, 9));
    Make().Open();
    EXPECT_EQ(daily->GetDay(), EDay::Day1);
    EXPECT_FALSE(daily->IsOpen());

    // The claim closed the cycle until midnight on the 11th, and by 09:00 on the 13th that is 57
    // hours past. A check doesn't open or reset such a record; the missed day is handled when a
    // manager is built.
    MoveTo(At(2026, 3, 13, 9));
    Frames(20);
    EXPECT_FALSE(daily->IsOpen()) << "a missed day while closed changes nothing in the checks";
    EXPECT_EQ(daily->GetDay(), EDay::Day1);
    Make();
    EXPECT_TRUE(daily->TryDayOpened(EDay::Day1)) << "the next start resets";
    EXPECT_EQ(daily->GetSettings().NextDay, At(2026, 3, 12));
}

// Without a trusted time the manager leaves the stored record alone, although it would count as
// missed, and reports itself locked even at level 20. The first trusted reload does what a start
// does, with the same two announcements.
TEST_F(DailyRewardsTest, NothingHappensUntilTheClockIsTrustedOnce) {
    Store({At(2026, 3, 1), 0, EDay::Day5, EDailyRewardsState::Open});
    StartClock(std::nullopt);
    auto& manager = Make();
    EXPECT_FALSE(manager.IsUnlocked());
    EXPECT_EQ(updates, 0);
    Frames(10);
    MoveTo(std::nullopt);
    EXPECT_EQ(updates, 0) << "an untrusted reload does nothing";
    EXPECT_EQ(manager.GetDay(), EDay::Day5);
    MoveTo(At(2026, 3, 10, 8));
    EXPECT_TRUE(manager.IsUnlocked());
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day1)) << "missed: reset on the first trusted reload";
    EXPECT_EQ(updates, 2);
    // No signal is fired after the level changes, so IsUnlocked must look at the profile's level
    // on the call instead of remembering an earlier answer.
    saves.profile.SetCurrentLevel(13);
    EXPECT_FALSE(manager.IsUnlocked()) << "below the unlock level";
}

TEST_F(DailyRewardsTest, ThePlayersClockUsesTheZonesWholeStandardHours) {
    const char* previous = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer getenv returned. The zone is
    // put back right after the hours are read, so later tests run in the machine's own zone.
    const std::string kept = previous ? previous : "";
    // POSIX zone strings count the offset westwards, so -5:30 means five and a half hours east of
    // UTC.
    setenv("TZ", "IST-5:30", 1);
    const int hours = online::NetworkTimeManager::StandardZoneHours();
    if (previous) setenv("TZ", kept.c_str(), 1); else unsetenv("TZ");
    tzset();
    EXPECT_EQ(hours, 5) << "UTC+5:30 counts 5 hours";

    Store({At(2026, 3, 10), 0, EDay::Day2, EDailyRewardsState::Open});
    // The five hours carry 20:00 over midnight, so the claim runs to the 12th with 23 hours left;
    // in UTC it would be the 11th with four. Day 2 has then been open for 25 hours, so the start
    // resets the cycle before Open claims.
    StartClock(At(2026, 3, 10, 20), hours);  // 01:00 of the 11th on the player's clock
    Make().Open();
    EXPECT_EQ(daily->GetSettings().NextDay, At(2026, 3, 12));
    EXPECT_EQ(daily->GetLastTime(), 23 * 3600);
    EXPECT_EQ(daily->GetSettings().LastOpen, At(2026, 3, 11, 1));
}

TEST_F(DailyRewardsTest, ReloadsPausesTheRestoreCommandAndDispose) {
    StartClock(At(2026, 3, 10, 12));
    auto& manager = Make();
    manager.Open();
    EXPECT_EQ(manager.GetDay(), EDay::Day2);

    // A cloud save with another record: read again, announced, no missed-day check.
    Store({At(2026, 2, 1), 0, EDay::Day6, EDailyRewardsState::Open});
    const int before = updates;
    bus.Fire(save::SaveReloadSignal{});
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(manager.GetDay(), EDay::Day6);
    // The old date kept here shows that the reload took the record as it was. The next timed check
    // then finds it over a day old and resets it.
    EXPECT_EQ(manager.GetSettings().NextDay, At(2026, 2, 1));
    Frames(7.5f);
    EXPECT_EQ(manager.GetDay(), EDay::Day1) << "the next check finds the day missed";

    manager.Open();
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::RestoreChests, {}});
    EXPECT_TRUE(manager.IsOpen());
    // The command reopens the current day by setting both times back as a reset does, but keeps
    // Day 2 where a reset goes to Day 1. Since that midnight is 36 hours ago, the next check
    // counts the day as missed and resets to Day 1.
    EXPECT_EQ(manager.GetSettings().NextDay, At(2026, 3, 9));
    EXPECT_EQ(manager.GetSettings().LastOpen, At(2026, 3, 10, 12) - kDay);
    EXPECT_EQ(Saved(), manager.GetSettings()) << "the restore is saved";
    EXPECT_EQ(manager.GetDay(), EDay::Day2);
    Frames(5);
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day1));

    // The check's reset lives in the manager alone until something saves it. Going to the
    // background does so, as the next lines show.
    EXPECT_NE(Saved(), manager.GetSettings());
    bus.Fire(app::ApplicationPauseSignal{true});
    EXPECT_EQ(Saved(), manager.GetSettings());
    Frames(5);
    manager.Dispose();
    EXPECT_EQ(Saved(), manager.GetSettings());
    // The count is taken after Dispose, so an announcement made while disposing would not be
    // mistaken for an answer to the reload.
    const int disposed = updates;
    bus.Fire(save::SaveReloadSignal{});
    EXPECT_EQ(updates, disposed) << "unsubscribed";
}

TEST_F(DailyRewardsTest, APlayersBuildDoesNotObeyTheRestoreCommand) {
    // The guard holds until the end of the test, so both the manager's construction and the
    // command happen as in a player's build.
    devtools::ScopedPlayerBuild playerBuild;
    StartClock(At(2026, 3, 10, 12));
    auto& manager = Make();
    manager.Open();
    const auto claimed = manager.GetSettings();
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::RestoreChests, {}});
    EXPECT_EQ(manager.GetSettings(), claimed) << "no day handed out again";
}

TEST_F(DailyRewardsTest, AnUnreadableRecordIsReplacedAndResetByTheFirstTrustedCheck) {
    // The text is written under the record's own key, past the typed setter, and its brace is
    // never closed. The manager must survive the failed read and start like a new player.
    saves.profile.Set<std::string>(saves.profile.GetDailyRewardsSettingsKey(), "{not a record");
    StartClock(At(2026, 3, 10, 12));
    auto& manager = Make();
    EXPECT_TRUE(manager.TryDayOpened(EDay::Day1));
    EXPECT_EQ(manager.GetSettings().NextDay, At(2026, 3, 9));
}

// The words of a key as a table would give them.
class DailyRewardsTestTexts final : public core::ILocalizationSystem {
public:
    // The key comes back inside the text, so the titles expected below show which key the planner
    // asked for.
    std::string _(std::string_view key) const override { return "text of " + std::string(key); }
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};

TEST_F(DailyRewardsTest, TheInstallerBindsTheManagerAndTheReminderPlannerThatFollowsIt) {
    StartClock(At(2026, 3, 10, 12));
    DailyRewardsTestTexts texts;
    platform::di::DiContainer c;
    c.Bind<save::ISaveManager>().FromInstance(saves);
    c.Bind<online::NetworkTimeManager>().FromInstance(*clock);
    c.Bind<core::ILocalizationSystem>().FromInstance(texts);
    // The container has a bus of its own, apart from the fixture's, so the signals used through it
    // are declared again here.
    c.DeclareSignal<app::ApplicationPauseSignal>();
    c.DeclareSignal<online::NetworkTimeReloadedSignal>();
    c.DeclareSignal<online::ScheduleLocalNotificationSignal>();
    c.DeclareSignal<online::CancelLocalNotificationSignal>();
    std::vector<std::string> plans;
    auto scheduled = c.Bus().Subscribe<online::ScheduleLocalNotificationSignal>(
        [&](const online::ScheduleLocalNotificationSignal& signal) {
            plans.push_back("plan " + signal.NotificationId + " " + signal.Title);
            // The size is read after the push, so the first plan counts 1 and must fall on the
            // restore time, and the second counts 2 and must fall 24 hours later.
            EXPECT_EQ(signal.Time, c.Resolve<DailyRewardsManager>().GetRestoreTime() +
                                       (plans.size() % 2 == 0 ? hours(24) : hours(0)));
        });
    auto cancelled = c.Bus().Subscribe<online::CancelLocalNotificationSignal>(
        [&](const online::CancelLocalNotificationSignal& signal) { plans.push_back("cancel " + signal.NotificationId); });
    c.Install<meta::DailyRewardsManagerInstaller>(meta::DailyRewardsManagerInstallerSettings{30});
    c.Build();
    // Resolving makes sure the planner exists before the manager changes state; otherwise the
    // claim below could pass with nobody listening.
    c.Resolve<online::DailyRewardNotificationHandler>();
    auto& manager = c.Resolve<DailyRewardsManager>();
    EXPECT_FALSE(manager.IsUnlocked()) << "unlock level 30 from the asset";
    EXPECT_TRUE(plans.empty()) << "locked: nothing planned or cancelled";
    saves.profile.SetCurrentLevel(30);
    manager.Open();
    manager.Reset();
    // A claim plans two reminders in this order, and the reset that opens a day again cancels the
    // first, leaving the one for a day later in place.
    EXPECT_EQ(plans, (std::vector<std::string>{
                         "plan dailyreward text of ui.notification.dailyreward.title",
                         "plan dailyreward_plus_24 text of ui.notification.dailyreward_plus_24.title",
                         "cancel dailyreward"}));
    // The container closes while the texts, the clock and the list its subscribers write to still
    // exist.
    c.Dispose();
}

}  // namespace
