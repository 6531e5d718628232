// Sessions over runs of one profile, the session-begin report and the
// notifications that open the app, the day-N returns by the device's clock,
// and the last exit kept for the next session's end.

#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "analytics/reports/AnalyticsRetentionHandler.h"
#include "analytics/reports/AnalyticsSessionBeginHandler.h"
#include "analytics/reports/ApplicationQuitHandler.h"
#include "analytics/reports/UtcClock.h"
#include "app/async/AsyncManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "tests/analytics/core/AnalyticsWireText.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace analytics_session_test {
namespace {

using namespace std::chrono;

// Plays the app's starts and leaves against settable clocks and reads what the session, retention
// and quit handlers report. A handler reports through the GameAnalyticsGroup, which passes the
// call to a SessionSink; the sink keeps session begins and returns as text, and other events are
// read from its recorded list. A restart is a new handler over the same saved profile, so session
// numbers, the last exit and the first-start date have to come from there. The session handler
// waits over frames, so its reports appear after Step, while retention reports come within
// Initialize.
class SessionSink final : public analytics::RecordingAnalyticsSystem {
public:
    using RecordingAnalyticsSystem::RecordingAnalyticsSystem;
    // Joined as type, tag, data with single spaces, so a begin with neither tag nor data reads
    // "Empty" followed by two spaces.
    void SessionBegin(analytics::EAnalyticsSessionBeginType type, const std::string& tag,
                      const std::string& data) override {
        begins.push_back(core::EnumToString(type) + " " + tag + " " + data);
    }
    // Both kinds of return share one list, so the order between them is checked too: "rolling 1"
    // comes before "day 1".
    void UserReturned(int day) override { returns.push_back("day " + std::to_string(day)); }
    void UserReturnedRolling(int day) override { returns.push_back("rolling " + std::to_string(day)); }
    std::vector<std::string> begins;
    std::vector<std::string> returns;
};

class ServerClock final : public online::INetworkTimeManager {
public:
    system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    double GetTotalSeconds() const override { return seconds; }
    bool IsTimeLoaded() const override { return loaded; }
    // Seconds since the start of 1900 in UTC. Taking off the 2,208,988,800 seconds from 1900 to
    // 1970 leaves Unix time 1,691,011,200, which is the 2023-08-02T21:20:00Z the tests expect.
    double seconds = 3'900'000'000.0;
    bool loaded = false;
};

class FixedClock final : public analytics::IUtcClock {
public:
    core::DateTime UtcNow() const override { return now; }
    core::DateTime now;
};

core::DateTime At(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return core::DateTime{sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute}};
}

class SessionReportsTest : public test_support::HostFixture {
protected:
    SessionReportsTest() {
        bus.DeclareSignal<analytics::LocalNotificationReceived>();
        bus.DeclareSignal<analytics::RemoteMessageReceived>();
        bus.DeclareSignal<core::ApplicationPauseSignal>();
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
    }

    // One run of the app: a handler over the kept profile until `frames` frames passed.
    std::unique_ptr<analytics::AnalyticsSessionBeginHandler> Run() {
        // Creates and initializes the handler but runs no frames. The caller steps, and calls
        // Dispose before the next run, so that two handlers do not listen to the same bus at once.
        auto handler = std::make_unique<analytics::AnalyticsSessionBeginHandler>(group, *async, bus, wire.saves, clock);
        handler->Initialize();
        return handler;
    }
    std::vector<std::string> Sessions() const {
        std::vector<std::string> lines;
        for (const auto& event : sink.Events()) lines.push_back(analytics_test::Wire(event));
        return lines;
    }

    // Declaration order matters: the sink is built from parts of the wire and the group holds the
    // sink's address, so the wire has to come first and be destroyed after them.
    test_support::AnalyticsWire wire;
    SessionSink sink{wire.context, wire.source, wire.remote};
    analytics::GameAnalyticsGroup group{{&sink}};
    platform::signals::SignalBus bus;
    ServerClock clock;
    app::AsyncManager* async = nullptr;
};

TEST_F(SessionReportsTest, ThreeRunsNumberTheirSessionsAndEndThePreviousFromTheThird) {
    // First run, no network yet: the start waits for the first time request to end.
    auto run = Run();
    Step(5, 0.1f);
    EXPECT_TRUE(sink.Events().empty());
    clock.loaded = true;  // failed: the device's clock answers
    Step();
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"start_session time=2023-08-02T21:20:00.000Z:time session_id=0:i32"}));
    run->Dispose();

    sink.Clear();
    run = Run();
    Step();
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"start_session time=2023-08-02T21:20:00.000Z:time session_id=1:i32"}));
    run->Dispose();

    sink.Clear();
    // 1000 seconds before the clock's value, so the end is stamped 16 min 40 s before the start:
    // 21:20:00 becomes 21:03:20.
    wire.saves.profile.SetLastExitTime(3'899'999'000.0);
    wire.saves.profile.SetPlannedNotifications("daily:18h");
    run = Run();
    Step();
    // The end carries the number of the session before, 1, and goes out ahead of start 2. The
    // planned notification follows, and its saved text is cleared so that a later run does not
    // send it again.
    EXPECT_EQ(Sessions(), (std::vector<std::string>{
                              "end_session time=2023-08-02T21:03:20.000Z:time session_id=1:i32",
                              "start_session time=2023-08-02T21:20:00.000Z:time session_id=2:i32",
                              "push_notification_planed notification_id=daily:18h:text"}));
    EXPECT_EQ(wire.saves.profile.GetPlannedNotifications(), "");
    EXPECT_EQ(wire.saves.profile.GetSessionNumber(-1), 2);
}

TEST_F(SessionReportsTest, TheSessionBeginsThreeSecondsInMarkedByTheNotificationThatOpenedIt) {
    clock.loaded = true;
    auto run = Run();
    Step(20, 0.1f);  // 2 s: a notification within the wait counts for it
    bus.Fire(analytics::LocalNotificationReceived{"chest_ready"});
    // 2.0 s + 1.1 s = 3.1 s: one frame past the three seconds, so rounding in the sum of 0.1f
    // steps cannot leave the wait short.
    Step(11, 0.1f);
    EXPECT_EQ(sink.begins, (std::vector<std::string>{"Push chest_ready chest_ready"}));

    // To the background and back: a new wait, this time without a notification.
    bus.Fire(analytics::RemoteMessageReceived{true, "data", "tag"});
    // The message was opened before this leave, yet the begin after the return is "Empty": it does
    // not carry over into the new wait.
    bus.Fire(core::ApplicationPauseSignal{true});
    bus.Fire(core::ApplicationPauseSignal{false});
    Step(31, 0.1f);
    EXPECT_EQ(sink.begins, (std::vector<std::string>{"Push chest_ready chest_ready", "Empty  "}));

    // A remote message counts only once opened.
    bus.Fire(core::ApplicationPauseSignal{false});
    // Not opened, so "x" and "y" are ignored. The signal holds the data before the tag, while the
    // sink prints the tag first: {true, "offer", "sale"} reads "Push sale offer".
    bus.Fire(analytics::RemoteMessageReceived{false, "x", "y"});
    bus.Fire(analytics::RemoteMessageReceived{true, "offer", "sale"});
    Step(31, 0.1f);
    EXPECT_EQ(sink.begins.back(), "Push sale offer");
    run->Dispose();
}

TEST_F(SessionReportsTest, RetentionCountsUtcDatesFromTheFirstStart) {
    struct Case {
        const char* name;
        core::DateTime first;
        std::vector<core::DateTime> starts;
        std::vector<std::string> returns;
    };
    // Calendar dates count, not hours: 23:50 to 00:10 is one day. The rolling return needs the
    // very next date, while a day N is due once N dates have passed: ten days give 1, 3 and 7, and
    // 30 days (10 January to 9 February) give the rest up to 28. A start dated before the first
    // one gives nothing.
    for (const Case& c : std::vector<Case>{
             {"the next UTC date, 20 minutes later", At(2024, 1, 31, 23, 50), {At(2024, 2, 1, 0, 10)},
              {"rolling 1", "day 1"}},
             {"two dates later: no rolling day", At(2024, 1, 10, 8), {At(2024, 1, 12, 8), At(2024, 1, 12, 20)},
              {"day 1"}},
             {"ten days later", At(2024, 1, 10, 8), {At(2024, 1, 20, 9)}, {"day 1", "day 3", "day 7"}},
             {"each day once", At(2024, 1, 10, 8), {At(2024, 1, 11, 8), At(2024, 1, 11, 9), At(2024, 2, 9, 8)},
              {"rolling 1", "day 1", "day 3", "day 7", "day 14", "day 21", "day 28"}},
             {"the clock set back", At(2024, 3, 10, 8), {At(2024, 3, 1, 8)}, {}},
         }) {
        SCOPED_TRACE(c.name);
        // A profile of its own for each row, since the first date and the days already reported
        // would carry over.
        test_support::AnalyticsWire run;
        SessionSink returns{run.context, run.source, run.remote};
        analytics::GameAnalyticsGroup returnsGroup{{&returns}};
        FixedClock device;
        device.now = c.first;
        // The first start stores its date and reports nothing. The handler is a temporary, so
        // later starts know of it through the profile alone.
        analytics::AnalyticsRetentionHandler(returnsGroup, run.saves, &device).Initialize();
        EXPECT_EQ(run.saves.profile.Get<std::string>("retention_handler_date", std::string()).size(), 10u);
        for (core::DateTime start : c.starts) {
            device.now = start;
            analytics::AnalyticsRetentionHandler(returnsGroup, run.saves, &device).Initialize();
        }
        EXPECT_EQ(returns.returns, c.returns);
    }
}

TEST_F(SessionReportsTest, ADamagedFirstStartDateIsLoggedKeptAndReportsNothing) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Ten characters long like a proper date, so a check of the length would not catch it. The
    // device's date is 31 days later, so a lenient reading would show up as returns.
    wire.saves.profile.Set<std::string>("retention_handler_date", "2024-01-10");
    FixedClock device;
    device.now = At(2024, 2, 10, 8);
    analytics::AnalyticsRetentionHandler(group, wire.saves, &device).Initialize();
    EXPECT_TRUE(sink.returns.empty());
    EXPECT_EQ(wire.saves.profile.Get<std::string>("retention_handler_date", std::string()), "2024-01-10");
    int lines = 0;
    for (const auto& entry : log->entries) lines += entry.message.find("2024-01-10") != std::string::npos;
    EXPECT_EQ(lines, 1) << "logged once";
    EXPECT_NE(log->entries.back().message.find("The first-start date \"2024-01-10\" does not read as MM/dd/yyyy"),
              std::string::npos);
}

TEST_F(SessionReportsTest, TheLastExitIsTheServerClockAtEachLeave) {
    analytics::ApplicationQuitHandler quit(group, wire.saves, wire.context, bus, clock);
    // The handler listens from its constructor on. Coming back to the app is not a leave, so the
    // time stays 0.
    bus.Fire(core::ApplicationPauseSignal{false});
    EXPECT_EQ(wire.saves.profile.GetLastExitTime(), 0.0);
    bus.Fire(core::ApplicationPauseSignal{true});
    EXPECT_EQ(wire.saves.profile.GetLastExitTime(), clock.seconds);
    // Moves the clock so that the write on Quit can be told from the one on pause. Unlike the
    // level's quit report, the exit time is written again when the app closes in the background.
    clock.seconds += 60;
    platform::engine::Application::Quit();
    EXPECT_EQ(wire.saves.profile.GetLastExitTime(), clock.seconds);
    quit.Dispose();
}

}  // namespace
}  // namespace analytics_session_test
