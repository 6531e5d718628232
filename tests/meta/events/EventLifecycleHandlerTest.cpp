// The lifecycle handler over the real event manager: starting one planned
// event per instance, the nested walk, won and lost with their reports and
// facts, the windows by kind, no menu window manager, the clock reloads.
#include "tests/meta/events/EventWorld.h"

#include "analytics/core/GameAnalyticsGroup.h"
#include "meta/events/EventLifecycleHandler.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/network/NetworkTimeManager.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/EventWindowsByHand.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"

#include <optional>
#include <string>

namespace event_test {
namespace {

using Kind = meta::EAchievementEventType;

// Fixture that runs the handler against the real manager and windows. Handler creates and
// initialises one instance, which evaluates the events at once; later evaluations come from
// signals on the bus. The outcome is read in three places: the analytics wire, the achievement
// facts and the showing windows. Saved events and the clock must therefore be set before Handler
// is called.
class EventLifecycleHandlerTest : public EventWorld {
protected:
    void SetUp() override {
        EventWorld::SetUp();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<meta::AchievementEventSignal>();
        // Subscribed before any handler exists, so the facts of the very first evaluation are
        // caught. The order of arrival is kept, and the test of the nested walk relies on it.
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& s) { facts.push_back({s.EventType, s.Param.at(0)}); }));
        eventWindows.emplace(host(), bus, windows, &clock);
        collectWindow = eventWindows->collect;
        streakWindow = eventWindows->streak;
        briefingWindow = eventWindows->briefing;
    }
    void TearDown() override {
        // The handlers go first because they refer to the menu manager, the events and the bus.
        // The windows follow, and the base fixture is last.
        for (auto& handler : handlers) handler->Dispose();
        handlers.clear();
        eventWindows.reset();
        EventWorld::TearDown();
    }
    // The event a window was last shown with.
    static std::string ShownWith(const ui::EventWindow& window) {
        const auto& params = window.CurrentParams();
        return params && params->CurrentEvent ? params->CurrentEvent->GetId() : "<none>";
    }
    meta::EventLifecycleHandler& Handler(bool withMenu = true) {
        // Each call adds an instance and leaves the earlier ones alive and listening. A test that
        // wants to replace a handler has to dispose of the old one itself.
        handlers.push_back(std::make_unique<meta::EventLifecycleHandler>(
            bus, *events, withMenu ? &windows.menu : nullptr, chests, clock, saves, wire.Group()));
        // The first evaluation runs inside this call, so tests can check states and windows as
        // soon as Handler returns.
        handlers.back()->Initialize();
        return *handlers.back();
    }
    std::size_t OpenWindows() { return windows.menu.GetShowingWindows().size(); }
    // Counts over the whole test, so a looping test must compare with the number it took before
    // the pass.
    std::size_t Sent(const char* name) { return wire.EventsNamed(name).size(); }
    // A parameter of the last event of that name; "-" when it has none.
    std::string Last(const char* name, const char* key) {
        const auto sent = wire.EventsNamed(name);
        // "?" means that no such event was sent or that it had no parameters, which keeps a
        // missing event apart from a missing key.
        if (sent.empty() || !sent.back().Parameters) return "?";
        const analytics::AnalyticsValue* value = sent.back().Parameters->Find(key);
        return value != nullptr ? analytics::ToText(*value) : "-";
    }

    test_support::StandaloneWindows windows;
    // Optional because it needs the host and the bus, so it is filled in SetUp and emptied again
    // in TearDown before the base goes.
    std::optional<test_support::EventWindowsByHand> eventWindows;
    test_support::AnalyticsWire wire{&saves};
    // Just the saves, the economy and the bus are supplied; the other collaborators are null. A
    // test that leads the chests to use one of those has to supply it first.
    meta::ChestManager chests{nullptr, nullptr, saves,   nullptr, nullptr, nullptr, nullptr,
                              economy, nullptr, bus,     nullptr, nullptr};
    // Declared after the windows, the wire and the chests they use, so they are also destroyed
    // before them.
    std::vector<std::unique_ptr<meta::EventLifecycleHandler>> handlers;
    std::vector<std::pair<Kind, std::string>> facts;
    // Borrowed from eventWindows, as are the two below, and valid until it is reset.
    ui::EventCollectWindow* collectWindow = nullptr;
    ui::EventStrike5Window* streakWindow = nullptr;
    ui::EventHalloweenBriefingWindow* briefingWindow = nullptr;
};

TEST_F(EventLifecycleHandlerTest, OneInstanceStartsOnePlannedEventAndShowsItsWindowOnce) {
    // Both events could start now. The list order decides, so keys goes first and streak has to
    // wait for another instance.
    Saved({Keys("keys"), Streak("streak")});
    Handler();
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Active);
    EXPECT_EQ(Find("streak")->GetEventState(), meta::EEventState::Planned);
    EXPECT_EQ(Sent("event_started"), 1u);
    EXPECT_EQ(Last("event_started", "event_id"), "keys");
    EXPECT_EQ(facts, (std::vector<std::pair<Kind, std::string>>{{Kind::EventStarted, "keys"}}));
    EXPECT_TRUE(collectWindow->IsShowing());
    EXPECT_EQ(ShownWith(*collectWindow), "keys");
    EXPECT_EQ(OpenWindows(), 1u);

    // Later updates start nothing; a running event is not shown again.
    events->ActualizeEvent(false);
    EXPECT_EQ(Find("streak")->GetEventState(), meta::EEventState::Planned);

    // A new instance (a new menu context) starts the next one.
    handlers.front()->Dispose();
    Handler();
    EXPECT_EQ(Find("streak")->GetEventState(), meta::EEventState::Active);
    EXPECT_TRUE(streakWindow->IsShowing());
    EXPECT_EQ(ShownWith(*streakWindow), "streak");
    EXPECT_EQ(Sent("event_started"), 2u);
}

TEST_F(EventLifecycleHandlerTest, EndingEventsAsWonOrLost) {
    struct Case {
        const char* name;
        int count;       // of a target of 20
        bool timeOver;
        bool won;
        std::string closeness;
    };
    // The target is 20, so a count of 10 gives a closeness of 0.5. The last row has both reasons
    // to end at once, and the reached target wins over the time that ran out.
    for (const Case& c : {Case{"target before the end", 20, false, true, ""},
                          Case{"time out at half", 10, true, false, "0.5"},
                          Case{"target and time out", 20, true, true, ""}}) {
        SCOPED_TRACE(c.name);
        auto keys = Keys("keys");
        keys->EventState = meta::EEventState::Active;
        keys->ActivateDate = keys->StartDate;
        keys->CurrentCount = c.count;
        Saved({keys});
        // The wire keeps what earlier passes sent, so each pass checks the increase and not the
        // total.
        const std::size_t wonBefore = Sent("event_won");
        const std::size_t lostBefore = Sent("event_losed");
        facts.clear();
        // A leftover number, so that the 0 checked below shows that ending the event cleared it.
        saves.profile.SetCollectEventItem(4);
        // More than the event's 240 hours, counted from a start that has already passed. The same
        // amount is taken off at the end of the pass, so the next case begins at the usual time.
        if (c.timeOver) clock.local += 300h;
        Handler();
        ASSERT_NE(Find("keys"), nullptr);
        // An ended event stays in the current list. It leaves when it is closed, which this test
        // does not do.
        EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"keys"}));
        EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Ended);
        EXPECT_EQ(facts, (std::vector<std::pair<Kind, std::string>>{{c.won ? Kind::EventWon : Kind::EventLosed, "keys"}}));
        EXPECT_EQ(saves.profile.GetCollectEventItem(), 0);
        EXPECT_TRUE(collectWindow->IsShowing());
        EXPECT_EQ(Sent("event_won"), wonBefore + (c.won ? 1 : 0));
        EXPECT_EQ(Sent("event_losed"), lostBefore + (c.won ? 0 : 1));
        if (c.won) {
            EXPECT_EQ(Last("event_won", "event_type"), "CollectItemOnLevel");
        } else {
            EXPECT_EQ(Last("event_losed", "closeness"), c.closeness);
            EXPECT_EQ(Last("event_losed", "max_event_level"), "-") << "a collect event has no level";
        }
        // Every later evaluation asks for the ended event's window, which stays open once.
        bus.Fire(meta::EventUpdatedSignal{});
        bus.Fire(meta::EventUpdatedSignal{});
        EXPECT_EQ(OpenWindows(), 1u);
        windows.menu.HideAll();
        // Lets the hide animation finish, so the window is really closed before the next
        // evaluation has to open it again.
        StepSeconds(1.0f);
        ASSERT_FALSE(collectWindow->IsShowing());
        bus.Fire(meta::EventUpdatedSignal{});
        EXPECT_TRUE(collectWindow->IsShowing()) << "shown again until the event is closed";
        windows.menu.HideAll();
        // The pass's handler must stop listening before the next pass saves its own event, or two
        // of them would report the same end.
        for (auto& handler : handlers) handler->Dispose();
        handlers.clear();
        if (c.timeOver) clock.local -= 300h;
    }
}

TEST_F(EventLifecycleHandlerTest, ALostStreakReportsItsHighestLevel) {
    auto streak = Streak("streak");
    streak->EventState = meta::EEventState::Active;
    streak->ActivateDate = streak->StartDate;
    // The current level is kept below the highest one so that the report tells them apart: 2 is
    // expected, and 1 would mean that the wrong field was sent.
    streak->CurrentLevel = 1;
    streak->MaxReachedLevel = 2;
    streak->EventAttempt = 3;
    Saved({streak});
    clock.local += 300h;
    Handler();
    ASSERT_EQ(Sent("event_losed"), 1u);
    EXPECT_EQ(Last("event_losed", "event_attempt"), "3");
    EXPECT_EQ(Last("event_losed", "max_event_level"), "2");
    EXPECT_TRUE(streakWindow->IsShowing());
}

TEST_F(EventLifecycleHandlerTest, TheNestedWalkEndsTheEventTheOuterWalkThenOnlyShows) {
    // Started at the clock's reload with its target already reached: the
    // walk of the start's own update ends it, the outer walk only shows it.
    auto keys = Keys("keys");
    // The target is already reached while the event is still planned, so it can be won the moment
    // it starts.
    keys->CurrentCount = 20;
    Saved({keys});
    // Holds back the start during Handler. The whole chain then runs from the one reload signal
    // below.
    clock.loaded = false;
    Handler();
    clock.loaded = true;
    bus.Fire(online::NetworkTimeReloadedSignal{});
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Ended);
    EXPECT_EQ(Sent("event_started"), 1u);
    EXPECT_EQ(Sent("event_won"), 1u);
    // The start is reported after the activation returns. Activating fires an update, the inner
    // walk finds 20 of 20 and reports the win, and then the outer walk goes on to report the
    // start.
    EXPECT_EQ(facts, (std::vector<std::pair<Kind, std::string>>{{Kind::EventWon, "keys"}, {Kind::EventStarted, "keys"}}))
        << "the end is reported inside the start";
    EXPECT_TRUE(collectWindow->IsShowing());
    EXPECT_EQ(OpenWindows(), 1u) << "the window of the start, the end and the outer walk is listed once";
}

TEST_F(EventLifecycleHandlerTest, AWindowOpenedElsewhereOnItsEventIsNotShownAgainWhenTheEventEnds) {
    auto keys = Keys("keys");
    keys->EventState = meta::EEventState::Active;
    keys->ActivateDate = keys->StartDate;
    Saved({keys});
    Handler();
    ASSERT_FALSE(collectWindow->IsShowing()) << "a running event opens nothing by itself";
    // The window's argument takes a shared pointer while Find gives a plain one, so the event is
    // looked up in the manager's list.
    std::shared_ptr<meta::IEvent> running;
    for (const auto& event : events->GetAllEvents()) {
        if (event->GetId() == "keys") running = event;
    }
    // The player opens it from the menu's event chest, then the last keys arrive.
    windows.menu.Show<ui::EventCollectWindow>({ui::EventWindowArgument<ui::EventCollectWindow>(running)});
    ASSERT_TRUE(collectWindow->IsShowing());
    int shows = 0;
    // Subscribed after the window was opened by hand, so that first show is not counted and any
    // further one is.
    tokens.push_back(bus.Subscribe<ui::WindowShowSignal>([&](const ui::WindowShowSignal& s) {
        if (s.Window == collectWindow) ++shows;
    }));
    // The whole target of 20 at once. The update this causes makes the handler end the event while
    // its window is already open on it.
    events->CollectItems("keys", 20);
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Ended);
    EXPECT_EQ(shows, 0) << "its show is not started again under the player's finger";
    EXPECT_TRUE(collectWindow->IsShowing());
    EXPECT_EQ(OpenWindows(), 1u);
}

TEST_F(EventLifecycleHandlerTest, ASeasonalStoryOpensItsBriefingWhenItStartsAndOnceItEnds) {
    auto story = std::make_shared<meta::EventHalloween>();
    story->Id = "story";
    // An existing skin borrowed from the streak. An event whose skin cannot be found is dropped
    // when the saved list is read.
    story->SkinName = "streak_skin";
    story->EventType = meta::EEventType::Halloween;
    story->Coverage = 100;
    story->StartDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
    story->TimeDuration = 240h;
    story->LevelList = {100, 101, 102};
    Saved({story});
    int shows = 0;
    // Counts from before the handler exists, so the show at the start is included.
    tokens.push_back(bus.Subscribe<ui::WindowShowSignal>([&](const ui::WindowShowSignal& s) {
        if (s.Window == briefingWindow) ++shows;
    }));
    Handler();
    ASSERT_NE(Find("story"), nullptr);
    EXPECT_EQ(Find("story")->GetEventState(), meta::EEventState::Active);
    ASSERT_TRUE(briefingWindow->IsShowing());
    ASSERT_NE(briefingWindow->CurrentEvent(), nullptr);
    EXPECT_EQ(dynamic_cast<const meta::IEvent&>(*briefingWindow->CurrentEvent()).GetId(), "story");
    EXPECT_EQ(shows, 1) << "the start's own update leaves the showing briefing alone";
    EXPECT_EQ(OpenWindows(), 1u);

    // A running story opens nothing more; its time out ends it as lost.
    windows.menu.HideAll();
    StepSeconds(1.0f);  // its hide plays out
    // The story is active and its time is not over, so this evaluation has no reason to open the
    // briefing.
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_FALSE(briefingWindow->IsShowing());
    clock.local += 300h;
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_EQ(Find("story")->GetEventState(), meta::EEventState::Ended);
    EXPECT_EQ(Sent("event_losed"), 1u);
    EXPECT_EQ(Last("event_losed", "max_event_level"), "-") << "only a streak has a level";
    EXPECT_EQ(facts.back(), (std::pair<Kind, std::string>{Kind::EventLosed, "story"}));
    EXPECT_TRUE(briefingWindow->IsShowing());
    // One show for the start and one for the end. The update below must not add a third while the
    // window is still open.
    EXPECT_EQ(shows, 2);
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_EQ(shows, 2) << "showing already";
    windows.menu.HideAll();
    StepSeconds(1.0f);  // its hide plays out
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_TRUE(briefingWindow->IsShowing()) << "shown again until the story is closed";
    EXPECT_EQ(OpenWindows(), 1u);
}

TEST_F(EventLifecycleHandlerTest, WithoutAMenuWindowManagerStatesChangeAndEachEvaluationLogs) {
    auto keys = Keys("keys");
    // Already ended, so each evaluation wants to show its window and meets the missing manager.
    keys->EventState = meta::EEventState::Ended;
    Saved({keys});
    Handler(false);
    bus.Fire(meta::EventUpdatedSignal{});
    // One line comes from the evaluation inside Handler and one from the signal fired after it.
    EXPECT_EQ(CountLogged("[EventLifecycleHandler] MenuWindowManager is null, can't open window for event keys"), 2);
    EXPECT_FALSE(collectWindow->IsShowing());
}

TEST_F(EventLifecycleHandlerTest, AClockNotLoadedWaitsForItsFirstReloadOnly) {
    Saved({Keys("keys"), Streak("streak")});
    clock.loaded = false;
    Handler();
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Planned);
    clock.loaded = true;
    // The first reload starts keys. The two that follow must neither send the start again nor
    // start streak.
    for (int i = 0; i < 3; ++i) bus.Fire(online::NetworkTimeReloadedSignal{});
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Active);
    EXPECT_EQ(Find("streak")->GetEventState(), meta::EEventState::Planned);
    EXPECT_EQ(Sent("event_started"), 1u);
}

}  // namespace
}  // namespace event_test
