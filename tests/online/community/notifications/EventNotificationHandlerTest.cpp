// The live events' come-back reminders from the event manager's current
// list at a fixed server clock in local time.

#include "tests/online/community/notifications/PlannerRecord.h"

#include "meta/events/EventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/notifications/planners/EventNotificationHandler.h"
#include "platform/log/Debug.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using meta::EEventState;
using meta::EEventType;

// The fixed now of these tests, 16:00 on 10 March 2026. The clock and the events' end dates both
// derive from it, so the time left never shrinks while a test runs and the limits below can be
// checked to the millisecond.
const std::chrono::system_clock::time_point kEventPlanNow =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours(16);

class EventPlanClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return kEventPlanNow; }
    double GetTotalSeconds() const override { return 0; }
    bool IsTimeLoaded() const override { return true; }
};

// An event with return keys that ends `left` after the clock's now.
class EventPlanEvent final : public test_support::StubEvent {
public:
    // Takes the time left in milliseconds so that a test can step 1ms past a limit. An empty
    // `keys` makes both text ids empty.
    EventPlanEvent(EEventType type, EEventState state, std::string eventId, std::chrono::milliseconds leftTime,
                   std::string keys = "return")
        : StubEvent(type, state), left(leftTime), key(std::move(keys)) {
        id = std::move(eventId);
    }
    // The now is cast down to milliseconds before `left` is added. With 6min left the end is
    // 16:06.
    core::DateTime GetEndDate() const override {
        return std::chrono::time_point_cast<std::chrono::milliseconds>(kEventPlanNow) + left;
    }
    // Measured from the caller's now: given the clock's now, the answer is exactly `left`.
    meta::EventSpan GetLastTime(core::DateTime now) const override { return GetEndDate() - now; }
    // An empty key is returned as it is, so the id is really empty and not "bare..text". Otherwise
    // id and key are joined: "streak" and "return" give "streak.return.text".
    std::string GetPushReturnTextId() const override { return key.empty() ? key : id + "." + key + ".text"; }
    std::string GetPushReturnTitleId() const override { return key.empty() ? key : id + "." + key + ".title"; }

    std::chrono::milliseconds left;
    std::string key;
};

class EventNotificationHandlerTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the record has already declared the plan and
    // cancel signals. The update signal is added here, before a test calls Initialize.
    EventNotificationHandlerTest() { bus.DeclareSignal<meta::EventUpdatedSignal>(); }
    // Disposed in the body, while the bus, events and texts the handler was given are still alive.
    ~EventNotificationHandlerTest() override { handler.Dispose(); }

    // Puts a new list in place and announces it. The list is set before the signal so that a
    // listener reads the new one, and the record is cleared before it so that `lines` holds only
    // what this update caused.
    void Events(std::vector<std::shared_ptr<meta::IEvent>> list) {
        events.current = std::make_shared<test_support::FakeEventManager::Events>(std::move(list));
        record.Clear();
        bus.Fire(meta::EventUpdatedSignal{});
    }

    // Declaration order matters: the record subscribes to the bus in its constructor, and the
    // handler takes references to the members above it, so the bus comes first and the handler
    // last.
    platform::signals::SignalBus bus;
    notification_test::PlannerRecord record{bus};
    notification_test::PlannerTexts texts;
    test_support::FakeEventManager events;
    EventPlanClock clock;
    online::EventNotificationHandler handler{events, texts, bus, clock, nullptr};
};

// The cancels that open a planning pass, in the order fired. The tests compare whole lists, so a
// changed order fails them too.
const std::vector<std::string> kEventCancels = {"cancel strike_5_start", "cancel strike_5_return",
                                                "cancel 24_hour_start", "cancel 24_hour_return"};

TEST_F(EventNotificationHandlerTest, ActiveEventsWithMoreThanFiveMinutesLeftPlanTheirKindsReturn) {
    handler.Initialize();
    // Initialize makes a pass of its own, without waiting for an update signal.
    EXPECT_EQ(record.lines, kEventCancels) << "no events yet";

    // Two of the four plan: the Halloween event is of a kind without a reminder here, and the last
    // one is still Planned, not Active.
    Events({std::make_shared<EventPlanEvent>(EEventType::StrikeFive, EEventState::Active, "streak", 6min),
            std::make_shared<EventPlanEvent>(EEventType::CollectItemOnLevel, EEventState::Active, "keys", 3h),
            std::make_shared<EventPlanEvent>(EEventType::Halloween, EEventState::Active, "ghosts", 3h),
            std::make_shared<EventPlanEvent>(EEventType::CollectItemOnLevel, EEventState::Planned, "later", 3h)});
    // The four cancels are expected again because Events emptied the record, and they must come
    // before the new plans or they would remove them.
    std::vector<std::string> lines = kEventCancels;
    lines.push_back("plan strike_5_return | streak.return.title in en | streak.return.text in en");
    lines.push_back("plan 24_hour_return | keys.return.title in en | keys.return.text in en");
    EXPECT_EQ(record.lines, lines);
    // The reminder is set at now plus five minutes, 16:05, whether the event has 6 minutes or 3
    // hours left.
    EXPECT_EQ(record.times["strike_5_return"], kEventPlanNow + 5min);
    EXPECT_EQ(record.times["24_hour_return"], kEventPlanNow + 5min);
}

TEST_F(EventNotificationHandlerTest, FiveMinutesLeftOrLessPlansNothing) {
    handler.Initialize();
    // The limit is strict: exactly 5min left still plans nothing, and only the cancels are fired.
    for (auto left : {4min, 5min}) {
        Events({std::make_shared<EventPlanEvent>(EEventType::StrikeFive, EEventState::Active, "streak", left)});
        EXPECT_EQ(record.lines, kEventCancels) << left.count();
    }
    // 300001ms left, one above the limit, is enough for a plan.
    Events({std::make_shared<EventPlanEvent>(EEventType::StrikeFive, EEventState::Active, "streak",
                                             std::chrono::milliseconds(5min) + 1ms)});
    EXPECT_EQ(record.Plans().size(), 1u);
}

TEST_F(EventNotificationHandlerTest, TwoEventsOfAKindPlanInListOrderSoTheLaterOneStays) {
    handler.Initialize();
    // Both plans use the id "24_hour_return". The list order decides which is fired last, not the
    // time left: "second" ends sooner and still comes after "first".
    Events({std::make_shared<EventPlanEvent>(EEventType::CollectItemOnLevel, EEventState::Active, "first", 3h),
            std::make_shared<EventPlanEvent>(EEventType::CollectItemOnLevel, EEventState::Active, "second", 1h)});
    EXPECT_EQ(record.Plans(), (std::vector<std::string>{
                                  "plan 24_hour_return | first.return.title in en | first.return.text in en",
                                  "plan 24_hour_return | second.return.title in en | second.return.text in en"}));
}

TEST_F(EventNotificationHandlerTest, AnActiveEventWithoutReturnKeysIsLoggedAndSkipped) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    handler.Initialize();
    // The event without keys stands first, so the plan expected below also shows that skipping it
    // doesn't end the pass.
    Events({std::make_shared<EventPlanEvent>(EEventType::StrikeFive, EEventState::Active, "bare", 3h, ""),
            std::make_shared<EventPlanEvent>(EEventType::CollectItemOnLevel, EEventState::Active, "keys", 3h)});
    EXPECT_EQ(record.Plans(), (std::vector<std::string>{
                                  "plan 24_hour_return | keys.return.title in en | keys.return.text in en"}));
    std::vector<std::string> errors;
    for (const auto& entry : log->entries) {
        // Only errors are counted, so that other kinds of log entries can't upset the size check,
        // which in turn guards the read of errors[0].
        if (entry.type == platform::log::LogType::Error) errors.push_back(entry.message);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Notification] Event ReturnTextId Or ReturnTitleId Null! bare StrikeFive"),
              std::string::npos)
        << errors[0];
}

}  // namespace
