// The local notification system: the queue by id, the hour window, the trip
// to the background and back, the saved summary, the developer reschedule
// and a notification received while the game runs.

#include "tests/online/community/notifications/NotificationWorld.h"

#include "online/community/notifications/LocalNotificationSystemInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using notification_test::LocalAt;
using notification_test::Time;
using notification_test::PostedIds;
using online::AndroidLocalNotificationSystem;

// The recorder is attached through the members, which are built after the NotificationWorld base,
// so whatever the base logs while it is being constructed is not recorded. Systems made later by
// Make are.
class LocalNotificationSystemTest : public ::testing::Test, protected notification_test::NotificationWorld {
protected:
    // The log lines that carry `part`.
    std::vector<std::string> NotifyLines(const std::string& part = "[Notification]") const {
        // Filters by part but cuts at the tag, dropping whatever the logger put in front. A part
        // must therefore come from lines that also carry the tag: without it find returns npos and
        // substr throws.
        std::vector<std::string> lines;
        for (const auto& entry : log->entries) {
            const auto at = entry.message.find(part);
            if (at != std::string::npos) lines.push_back(entry.message.substr(entry.message.find("[Notification]")));
        }
        return lines;
    }

    // Must be declared before scope, which is initialised from it; members are destroyed in
    // reverse, so the handler is taken off before this owner lets go of the recorder.
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};
};

TEST_F(LocalNotificationSystemTest, StartingWithdrawsAnEarlierRunsNotificationsAndRegistersTheChannel) {
    Make();
    // Making the system already withdraws once. The counts in the later tests include this first
    // one.
    EXPECT_EQ(service.Withdrawals(), 1u);
    ASSERT_EQ(service.Channels().size(), 1u);
    const platform::notify::NotificationChannel& channel = service.Channels()[0];
    EXPECT_EQ(channel.Id, "default_channel_id");
    EXPECT_EQ(channel.Name, "Default Channel");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Importance, 4);
    EXPECT_EQ(channel.LockScreenVisibility, 0);
    EXPECT_EQ(channel.Group, "");
    EXPECT_FALSE(channel.CanShowBadge || channel.EnableLights || channel.EnableVibration || channel.CanBypassDnd);
    EXPECT_TRUE(channel.VibrationPattern.empty());
    EXPECT_TRUE(service.HasReceivedCallback());
}

TEST_F(LocalNotificationSystemTest, ASecondPlanOfAnIdReplacesTheFirst) {
    // The argument turns logging on, without which the schedule and cancel lines compared below
    // would not be written.
    Make(true);
    Schedule("energyrestored", LocalAt(2026, 3, 10, 14), "first");
    Schedule("energyrestored", LocalAt(2026, 3, 10, 15, 30), "second");
    // Cancelling an id that is not in the queue changes nothing and logs nothing, as the exact
    // list of lines below shows.
    bus.Fire(online::CancelLocalNotificationSignal{"not_planned"});

    ASSERT_EQ(system->Queue().size(), 1u);
    const platform::notify::LocalNotification& entry = system->Queue().at("energyrestored");
    EXPECT_EQ(entry.Title, "second");
    EXPECT_EQ(entry.Text, "energyrestored text");
    EXPECT_EQ(entry.FireTime, LocalAt(2026, 3, 10, 15, 30));
    EXPECT_EQ(entry.SmallIcon, "notification");
    EXPECT_EQ(entry.LargeIcon, "notification_large");
    EXPECT_EQ(entry.IntentData, "energyrestored");
    // Replacing a plan is a cancel followed by a schedule, so the middle line comes from the
    // second Schedule call and not from the cancel signal.
    EXPECT_EQ(NotifyLines(), (std::vector<std::string>{
                                 "[Notification] Schedule notification: energyrestored on time: 03/10/2026 14:00",
                                 "[Notification] Cancel notification: energyrestored",
                                 "[Notification] Schedule notification: energyrestored on time: 03/10/2026 15:30"}));

    bus.Fire(online::CancelLocalNotificationSignal{"energyrestored"});
    EXPECT_TRUE(system->Queue().empty());
}

TEST_F(LocalNotificationSystemTest, FireTimesMoveIntoTheAllowedHoursByWholeHours) {
    struct Case {
        int minHour, maxHour;
        Time planned, fires;
    };
    // An hour before the minimum is raised to it on the same day: 7:35 becomes 10:35. An hour
    // after the maximum goes to the minimum of the next day: 21:10 becomes 10:10, across a year's
    // end too. Minutes and seconds are kept. The maximum is compared by hour alone, so with 20 as
    // the limit 20:59 stays and 21:00 moves.
    const Case cases[] = {
        {10, 20, LocalAt(2026, 3, 10, 7, 35), LocalAt(2026, 3, 10, 10, 35)},
        {10, 20, LocalAt(2026, 3, 10, 9, 59, 42), LocalAt(2026, 3, 10, 10, 59, 42)},
        {10, 20, LocalAt(2026, 3, 10, 0, 0), LocalAt(2026, 3, 10, 10, 0)},
        {10, 20, LocalAt(2026, 3, 10, 10, 0), LocalAt(2026, 3, 10, 10, 0)},
        {10, 20, LocalAt(2026, 3, 10, 20, 0), LocalAt(2026, 3, 10, 20, 0)},
        {10, 20, LocalAt(2026, 3, 10, 20, 59), LocalAt(2026, 3, 10, 20, 59)},
        {10, 20, LocalAt(2026, 3, 10, 21, 0), LocalAt(2026, 3, 11, 10, 0)},
        {10, 20, LocalAt(2026, 3, 10, 21, 10), LocalAt(2026, 3, 11, 10, 10)},
        {10, 20, LocalAt(2026, 3, 10, 23, 40), LocalAt(2026, 3, 11, 10, 40)},
        {10, 20, LocalAt(2026, 12, 31, 22, 5), LocalAt(2027, 1, 1, 10, 5)},
        {8, 22, LocalAt(2026, 3, 10, 7, 35), LocalAt(2026, 3, 10, 8, 35)},
        {8, 22, LocalAt(2026, 3, 10, 23, 40), LocalAt(2026, 3, 11, 8, 40)},
    };
    for (const Case& c : cases) {
        // The hours are given when the system is made, so each case makes a new one; the same id
        // can then be planned every time.
        Make(false, c.minHour, c.maxHour);
        Schedule("dailyreward", c.planned);
        EXPECT_EQ(system->Queue().at("dailyreward").FireTime, c.fires)
            << AndroidLocalNotificationSystem::ShortDateTime(c.planned) << " in " << c.minHour << ".." << c.maxHour;
    }
}

TEST_F(LocalNotificationSystemTest, TheBackgroundPostsTheQueueInIdOrderAndDropsWhatIsDueWithinTenSeconds) {
    Make(true);
    Schedule("energyrestored", now + 2h);
    Schedule("dailyreward", now + 3h);
    Schedule("strike_5_return", now + 10s);  // due within the margin
    // One second more than the entry above is enough: ten seconds ahead is dropped, eleven is
    // posted, so the margin includes its end.
    Schedule("energyrestored_storage", now + 11s);
    Pause(true);

    EXPECT_EQ(service.Withdrawals(), 2u) << "at start and before posting";
    // The order is that of the ids and not of the fire times: dailyreward is due last of the three
    // and still comes first.
    EXPECT_EQ(PostedIds(service.Pending()),
              (std::vector<std::string>{"dailyreward", "energyrestored", "energyrestored_storage"}));
    for (const auto& post : service.Pending()) EXPECT_EQ(post.ChannelId, "default_channel_id");
    EXPECT_EQ(service.Pending()[1].Notification.FireTime, now + 2h);
    // What is due too soon is removed from the queue itself, not merely left out of the posting.
    EXPECT_EQ(system->Queue().count("strike_5_return"), 0u);
    const std::vector<std::string> posts = NotifyLines("Post notification");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0], "[Notification] Post notification: dailyreward on time: 03/10/2026 15:00");
    EXPECT_EQ(NotifyLines("Sync").size(), 1u);

    // Back, and away again with the same plans: the same posting once more.
    now += 1min;
    // Coming back withdraws everything that was posted and drops entries that have fallen due. The
    // storage reminder was set for eleven seconds ahead and a minute has passed, so two of the
    // three remain.
    Pause(false);
    EXPECT_EQ(service.Withdrawals(), 3u);
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(system->Queue().size(), 2u) << "the storage reminder fell due while away";
    Pause(true);
    // The four withdrawals are the start, the first trip out, the return and the second trip out.
    EXPECT_EQ(service.Withdrawals(), 4u);
    EXPECT_EQ(PostedIds(service.Pending()), (std::vector<std::string>{"dailyreward", "energyrestored"}));
}

TEST_F(LocalNotificationSystemTest, TheSyncLineIsAlwaysLoggedTheOthersOnlyWithLogging) {
    // With logging off, neither the schedule, the posting nor the cancel leaves a line; the sync
    // line is written regardless.
    Make(false);
    Schedule("dailyreward", now + 3h);
    Pause(true);
    // The cancel arrives while the game is in the background. It does not withdraw what has been
    // handed to the service, so the notification is still pending below.
    bus.Fire(online::CancelLocalNotificationSignal{"dailyreward"});
    EXPECT_EQ(NotifyLines(), (std::vector<std::string>{"[Notification] Sync notifications in background."}));
    EXPECT_EQ(PostedIds(service.Pending()), (std::vector<std::string>{"dailyreward"}));
}

TEST_F(LocalNotificationSystemTest, TheSummaryNamesEachEntryAndAnEmptyQueueKeepsTheSavedOne) {
    Make();
    Schedule("energyrestored", now + 2h);
    Schedule("dailyreward", now + 3h);
    // Entries follow the id order, not the order of planning, and are joined by a comma and a
    // space.
    EXPECT_EQ(system->BuildSummary(), "dailyreward | dailyreward, energyrestored | energyrestored");
    Pause(true);
    EXPECT_EQ(wire.saves.profile.GetPlannedNotifications(), "dailyreward | dailyreward, energyrestored | energyrestored");

    // Everything falls due: the next trip withdraws all, posts nothing and keeps the text.
    Pause(false);
    // Both entries, due after two and three hours, are now in the past, so the pause finds nothing
    // to post. An empty queue leaves the saved summary as it was instead of blanking it.
    now += 4h;
    Pause(true);
    EXPECT_TRUE(system->Queue().empty());
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(service.Withdrawals(), 4u);
    EXPECT_EQ(wire.saves.profile.GetPlannedNotifications(), "dailyreward | dailyreward, energyrestored | energyrestored");

    // The summary is saved at disposal too.
    wire.saves.profile.SetPlannedNotifications("");
    Schedule("energyrestored", now + 2h);
    system->Dispose();
    EXPECT_EQ(wire.saves.profile.GetPlannedNotifications(), "energyrestored | energyrestored");
}

TEST_F(LocalNotificationSystemTest, TheDeveloperRescheduleFiresTheQueueTwentySecondsOnTenApartAtAnyHour) {
    Make();
    Schedule("energyrestored", now + 2h);
    Schedule("dailyreward", now + 30h);
    Schedule("strike_5_return", now + 5min);
    // Also later than the planned times of energyrestored and strike_5_return. With no pause in
    // between they are still in the queue, so the command can give them new times.
    now = LocalAt(2026, 3, 10, 23, 30);  // outside the allowed hours
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::RestoreChests, {}});
    EXPECT_EQ(system->Queue().at("dailyreward").FireTime, LocalAt(2026, 3, 11, 18)) << "other commands do nothing";
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::RescheduleNotifications, {}});

    // The first entry fires twenty seconds after the command. Five seconds on it is still fifteen
    // ahead, outside the ten-second margin; with ten seconds or more passed the pause would drop
    // it.
    now += 5s;
    Pause(true);
    const auto pending = service.Pending();
    ASSERT_EQ(PostedIds(pending), (std::vector<std::string>{"dailyreward", "energyrestored", "strike_5_return"}));
    const auto command = LocalAt(2026, 3, 10, 23, 30);
    // Times are handed out in id order, twenty seconds plus ten per place, and are not moved into
    // the allowed hours: 23:30:20 stays on the same night.
    EXPECT_EQ(pending[0].Notification.FireTime, command + 20s);
    EXPECT_EQ(pending[1].Notification.FireTime, command + 30s);
    EXPECT_EQ(pending[2].Notification.FireTime, command + 40s);
}

TEST_F(LocalNotificationSystemTest, AReceivedNotificationIsReportedAndAnnounced) {
    Make();
    std::vector<std::string> announced;
    // The token holds the subscription for the test. It is declared after the vector the handler
    // writes to, so it is released first.
    auto token = bus.Subscribe<online::LocalNotificationReceived>(
        [&](const online::LocalNotificationReceived& signal) { announced.push_back(signal.NotificationId); });
    // This id was never planned here: the analytics event and the signal are built from the
    // received id, without a queue entry.
    ASSERT_TRUE(service.Receive("dailyreward"));
    EXPECT_EQ(announced, (std::vector<std::string>{"dailyreward"}));
    const auto clicks = wire.EventsNamed("push_notification_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(test_support::AnalyticsWire::EventLine(clicks[0]), "push_notification_click notification_id=dailyreward");
}

TEST_F(LocalNotificationSystemTest, AfterDisposalNothingIsHeardOrReceived) {
    Make();
    // Disposal gives up the received callback and the bus subscriptions, so the plan and the pause
    // below go unheard. It does not withdraw by itself: the count stays at the one from the start.
    system->Dispose();
    EXPECT_FALSE(service.HasReceivedCallback());
    Schedule("dailyreward", now + 3h);
    Pause(true);
    EXPECT_TRUE(system->Queue().empty());
    EXPECT_TRUE(service.Posted().empty());
    EXPECT_EQ(service.Withdrawals(), 1u);
}

// The installer's asset values reach the system; hours that are none fail the install.
TEST_F(LocalNotificationSystemTest, TheInstallerBindsTheSystemWithItsAssetsHours) {
    // Builds a container with what the system needs from outside: the analytics group, the saves
    // and two signals. The bindings and signals are in place before Build, which already creates
    // the system.
    auto build = [this](online::LocalNotificationSystemInstallerSettings settings) {
        auto c = std::make_unique<platform::di::DiContainer>();
        c->Bind<analytics::IGameAnalyticsGroup>().FromInstance(wire.Group());
        c->Bind<save::ISaveManager>().FromInstance(wire.saves);
        c->DeclareSignal<core::ApplicationPauseSignal>();
        c->DeclareSignal<devtools::DevModeCommandSignal>();
        c->Install<online::LocalNotificationSystemInstaller>(settings);
        c->Build();
        return c;
    };
    // Designated initialisers must follow the order of the fields' declaration, hence the maximum
    // before the minimum.
    auto c = build({.IsLogging = false, .MaxHour = 22, .MinHour = 8});
    auto& built = c->Resolve<AndroidLocalNotificationSystem>();
    auto& recording = c->Resolve<platform::notify::RecordingLocalNotificationService>();
    EXPECT_EQ(recording.Withdrawals(), 1u) << "made when the context was built";
    // 23:40 is past the maximum of 22, so it goes to the next day's hour 8 and keeps its minutes;
    // this proves that the settings reached the system.
    EXPECT_EQ(built.MoveIntoAllowedHours(LocalAt(2026, 3, 10, 23, 40)), LocalAt(2026, 3, 11, 8, 40));
    c->Dispose();

    // One maximum above the last hour of a day, one negative minimum, and one window whose end
    // lies before its start.
    for (auto settings : {online::LocalNotificationSystemInstallerSettings{.MaxHour = 24},
                          online::LocalNotificationSystemInstallerSettings{.MinHour = -1},
                          online::LocalNotificationSystemInstallerSettings{.MaxHour = 9, .MinHour = 10}}) {
        try {
            build(settings);
            // Reached only if the build did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "installed " << settings.MinHour << ".." << settings.MaxHour;
        } catch (const platform::di::DiException& error) {
            // The message must name the settings file, so that whoever edits the hours can find
            // the place.
            EXPECT_NE(std::string(error.what()).find("settings/LocalNotificationSystemInstaller.json"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
