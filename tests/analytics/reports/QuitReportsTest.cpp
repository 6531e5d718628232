// The two level quit handlers in a level container: which kind of level
// reports which quit, from which game state, for which event state; the
// designer-metrics form; and one report per leave of the app.

#include "analytics/reports/CustomLevelAnalytics.h"
#include "platform/engine/host/Application.h"
#include "tests/analytics/core/AnalyticsWireText.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace analytics_quit_test {
namespace {

using analytics_test::LevelAnalyticsRig;
using save::ELevelType;
using save::GameState;

// Puts a LevelAnalyticsRig through three ways of leaving a level: a pause signal on the bus,
// Application::Quit, and a change to the menu state. What the handlers send lands in the rig's
// wire, and the helpers Names and Reason turn that into text to compare. Current events are set
// before Build, the game state after it. Closing the app and going to the menu follow different
// rules for the same level, so the two tables below are best read side by side.
std::shared_ptr<meta::IEvent> StrikeFive(bool active) {
    return std::make_shared<test_support::StubEvent>(meta::EEventType::StrikeFive,
                                                     active ? meta::EEventState::Active
                                                            : static_cast<meta::EEventState>(0));
}

class QuitReportsTest : public test_support::HostFixture {
protected:
    // Events with "start" anywhere in their name are left out, so a test can list its quits
    // exactly. Order and duplicates are kept, which lets a doubled quit fail the comparison.
    static std::vector<std::string> Names(const LevelAnalyticsRig& rig) {
        std::vector<std::string> names;
        for (const auto& event : rig.wire.events()) {
            if (event.Name.find("start") == std::string::npos) names.push_back(event.Name);
        }
        return names;
    }
    // Looks at the last event sent, without the filter of Names, so it answers for the quit only
    // while nothing is sent after it. A missing event, missing parameters or a missing key give an
    // empty text, which fails the comparison instead of crashing the test.
    static std::string Reason(const LevelAnalyticsRig& rig) {
        const auto& events = rig.wire.events();
        if (events.empty() || !events.back().Parameters) return {};
        const auto* reason = events.back().Parameters->Find("reason");
        return reason != nullptr ? analytics::ToText(*reason) : std::string();
    }
};

TEST_F(QuitReportsTest, LeavingTheAppReportsTheLevelsKindWithCloseApp) {
    struct Case {
        const char* name;
        ELevelType type;
        GameState state;
        std::vector<std::string> events;
    };
    for (const Case& c : std::vector<Case>{
             {"main line in play", ELevelType::Current, GameState::Gameplay, {"level_quit"}},
             {"main line before play", ELevelType::Current, GameState::PreGameplay, {"level_quit"}},
             {"previous level", ELevelType::Previous, GameState::Gameplay, {"previous_level_quit"}},
             {"challenge", ELevelType::Random, GameState::Gameplay, {"challenge_level_quit"}},
             {"event level: nothing", ELevelType::Strike5, GameState::Gameplay, {}},
             {"won level: nothing", ELevelType::Current, GameState::Victory, {}},
             {"menu: nothing", ELevelType::Current, GameState::Menu, {}},
         }) {
        SCOPED_TRACE(c.name);
        LevelAnalyticsRig rig(c.type);
        // The five-streak event is active in each row, so the empty result of the event level
        // comes from its kind and not from a missing event.
        rig.events.SetCurrentEvents({StrikeFive(true)});
        rig.Build();
        // Assigned after Build: the rows for play and for a won level differ in no other input, so
        // the state has to be read when the signal arrives.
        rig.state.state = c.state;
        rig.Bus().Fire(core::ApplicationPauseSignal{true});
        EXPECT_EQ(Names(rig), c.events);
        if (!c.events.empty()) {
            EXPECT_EQ(Reason(rig), "CloseApp");
        }
    }
}

TEST_F(QuitReportsTest, AChallengeLeftByClosingTheAppCarriesItsChallengeTime) {
    LevelAnalyticsRig rig(ELevelType::Random);
    rig.Build();
    rig.Bus().Fire(core::ApplicationPauseSignal{true});
    // Counts unfiltered events, and stops the test here because the next line dereferences the
    // first event and its parameters.
    ASSERT_EQ(rig.wire.events().size(), 1u);
    EXPECT_EQ(analytics::ToText(*rig.wire.events()[0].Parameters->Find("level_time")), "200");
}

TEST_F(QuitReportsTest, OneQuitPerLeaveOfTheApp) {
    LevelAnalyticsRig rig;
    rig.Build();
    rig.Bus().Fire(core::ApplicationPauseSignal{true});
    // Closed while still in the background: already reported for this leave.
    platform::engine::Application::Quit();
    EXPECT_EQ(Names(rig), (std::vector<std::string>{"level_quit"}));
    // Each background switch is a leave of its own.
    rig.Bus().Fire(core::ApplicationPauseSignal{false});
    // The resume above sends nothing itself but ends the leave, so this pause counts again: one
    // quit after the first pause, still one after Quit, two here.
    rig.Bus().Fire(core::ApplicationPauseSignal{true});
    EXPECT_EQ(Names(rig), (std::vector<std::string>{"level_quit", "level_quit"}));
}

TEST_F(QuitReportsTest, QuittingTheAppInPlayReportsOnce) {
    LevelAnalyticsRig rig;
    rig.Build();
    platform::engine::Application::Quit();
    EXPECT_EQ(Names(rig), (std::vector<std::string>{"level_quit"}));
    EXPECT_EQ(Reason(rig), "CloseApp");
}

TEST_F(QuitReportsTest, LeavingForTheMenuFromPlayReportsTheLevelsKindWithQuitToMenu) {
    struct Case {
        const char* name;
        ELevelType type;
        std::shared_ptr<meta::IEvent> event;
        GameState from;
        std::vector<std::string> events;
    };
    // Unlike closing the app, going to the menu reports nothing from before play, and it does
    // report event levels. Those need an active five-streak: the row with StrikeFive(false) has
    // the event in the list, but not active, and stays silent.
    for (const Case& c : std::vector<Case>{
             {"main line", ELevelType::Current, nullptr, GameState::Gameplay, {"level_quit"}},
             {"previous level", ELevelType::Previous, nullptr, GameState::Gameplay, {"previous_level_quit"}},
             {"challenge", ELevelType::Random, nullptr, GameState::Gameplay, {"challenge_level_quit"}},
             {"five-streak with its event active", ELevelType::Strike5, StrikeFive(true), GameState::Gameplay,
              {"event_level_quit"}},
             {"seasonal level, first active five-streak", ELevelType::Halloween, StrikeFive(true),
              GameState::Gameplay, {"event_level_quit"}},
             {"five-streak without an active event", ELevelType::Strike5, StrikeFive(false), GameState::Gameplay, {}},
             {"from before play", ELevelType::Current, nullptr, GameState::PreGameplay, {}},
             {"from a loss", ELevelType::Current, nullptr, GameState::GameOver, {}},
         }) {
        SCOPED_TRACE(c.name);
        LevelAnalyticsRig rig(c.type);
        if (c.event) rig.events.SetCurrentEvents({c.event});
        rig.Build();
        // The new state comes first, the state being left second.
        rig.Enter(GameState::Menu, c.from);
        EXPECT_EQ(Names(rig), c.events);
        if (!c.events.empty()) {
            EXPECT_EQ(Reason(rig), "QuitToMenu");
        }
    }
}

TEST_F(QuitReportsTest, EventAndChallengeLevelsLeftForTheMenuTakeTheTimersFullTime) {
    LevelAnalyticsRig rig(ELevelType::Strike5);
    rig.events.SetCurrentEvents({StrikeFive(true)});
    rig.Build(true, {120});
    rig.Enter(GameState::Menu, GameState::Gameplay);
    ASSERT_EQ(Names(rig), (std::vector<std::string>{"event_level_quit"}));
    const auto& parameters = *rig.wire.events().back().Parameters;
    // The expected time is asked of the level's own TimeManager; the cast to int cuts any
    // fraction, so a full time of 120.5 would be compared as 120.
    EXPECT_EQ(analytics::ToText(*parameters.Find("level_time")),
              std::to_string(static_cast<int>(rig.container->Resolve<level::TimeManager>().GetFullTime())));
    EXPECT_EQ(analytics::ToText(*parameters.Find("event_config")), "s5-v2");
}

TEST_F(QuitReportsTest, AMainLineLevelWithDesignerMetricsQuitsInItsNumberedForm) {
    LevelAnalyticsRig rig;
    rig.Build();
    auto& object = platform::engine::SceneObject::Create("LevelAnalytics");
    // Added after Build, so the handlers cannot have picked the component up while they were being
    // built.
    object.AddComponent<analytics::CustomLevelAnalytics>();
    rig.Enter(GameState::Menu, GameState::Gameplay);
    rig.Bus().Fire(core::ApplicationPauseSignal{true});  // in the menu: nothing
    // The numbered name takes the place of level_quit; a report under both names would fail here.
    EXPECT_EQ(Names(rig), (std::vector<std::string>{"level_1_quit"}));
}

}  // namespace
}  // namespace analytics_quit_test
