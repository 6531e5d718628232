// The level reports in the assembled game on the shipped level_1 (the
// level of number 2, with designer metrics): its start, its win in the
// numbered form with the metrics, a quit from the pause window and a quit by
// sending the app to the background in the middle of the level.

#include "analytics/core/RecordingAnalyticsSystem.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using save::GameState;

// Plays a whole level through the assembled game with a recording analytics sink and checks which
// level events come out, in what order and with which parameters. SetUp boots to the menu, picks
// the level, loads and starts it, so each test begins in Gameplay with the level's start already
// recorded. The tests then drive the road to a win, a quit through the windows or a pause of the
// host, and read the sink through LevelEvents and Last. The sink is resolved from the project's
// container, so it can still be read once the level has been left for the menu.
class LevelReportsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are handed over before Boot, and Sink() relies on recordAnalytics having
        // been set there.
        apps::game::GameServices services;
        services.recordAnalytics = true;
        road.UseServices(services);
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        road.Step(120);
        // A tier-1 player: every event passes the send gate.
        online::LocationDescription location;
        location.tier = 1;
        road.Profile().Set("location_for_analytics", location);
        // The profile counts levels from 0 while the reports count from 1: index 1 here gives
        // level_number "2" and the event names level_2_won and level_2_quit.
        road.Profile().SetCurrentLevel(1);
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        // Cleared between load and start, so events of the boot, the menu and the loading don't
        // count and level_start is the first level event a test sees.
        Sink().Clear();
        ASSERT_TRUE(road.StartLevel());
        ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    }
    analytics::RecordingAnalyticsSystem& Sink() { return road.Project().Resolve<analytics::RecordingAnalyticsSystem>(); }
    // The level events that reached the sink, in order.
    std::vector<std::string> LevelEvents() {
        std::vector<std::string> names;
        for (const auto& event : Sink().Events()) {
            if (event.Name.starts_with("level_")) names.push_back(event.Name);
        }
        return names;
    }
    // Gives the parameters of the newest event of that name, or an empty map when there is none or
    // it carries no parameters. The found map is copied into the fixture because the local list
    // ends with the call, so a later successful call overwrites what an earlier reference shows.
    const analytics::ParameterMap& Last(const std::string& name) {
        static const analytics::ParameterMap none;
        const auto events = Sink().EventsNamed(name);
        if (events.empty() || !events.back().Parameters) return none;
        last = *events.back().Parameters;
        return last;
    }
    static std::string Text(const analytics::ParameterMap& map, const std::string& key) {
        const auto* value = map.Find(key);
        return value != nullptr ? analytics::ToText(*value) : "(absent)";
    }
    ui::GameWindowManager& LevelWindows() { return road.LevelContainer()->Resolve<ui::GameWindowManager>(); }
    // ADD_FAILURE records the missing object but doesn't return, hence the null checks after it. A
    // missing button component gives false without a message of its own.
    static bool Tap(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        if (object == nullptr) ADD_FAILURE() << "no button " << path;
        auto* button = object != nullptr ? object->GetComponent<ui::UIButton2022>() : nullptr;
        return button != nullptr && button->ToolkitButton() != nullptr && button->ToolkitButton()->Press();
    }

    game_test::LevelRoad road;
    analytics::ParameterMap last;
};

TEST_F(LevelReportsInGameTest, TheLevelStartsAndIsWonInItsNumberedFormWithTheDesignerMetrics) {
    EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start"}));
    EXPECT_EQ(Text(Last("level_start"), "level_number"), "2");
    road.Simulate();
    road.SimulateUntilFinished(60 * 600);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << road.LevelState();
    road.Step(5);
    const auto events = LevelEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "level_start");
    ASSERT_NE(std::find(events.begin(), events.end(), "level_2_won"), events.end());
    // Both names pass the "level_" prefix filter, so an unnumbered duplicate would show up here.
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_won"), 0) << "the numbered form only";
    const analytics::ParameterMap& won = Last("level_2_won");
    EXPECT_EQ(Text(won, "mark"), "(absent)");
    EXPECT_NE(Text(won, "drawbridge_finish_time"), "(absent)");
    EXPECT_EQ(Text(won, "old_tree_cancels"), "0");
    EXPECT_NE(Text(won, "resources_start"), "(absent)");
    EXPECT_NE(Text(won, "resources_end"), "(absent)");
    // The metrics come after the level's own keys and records.
    EXPECT_EQ(won[won.size() - 1].first, "resources_end");
    EXPECT_GT(std::stoi(Text(won, "actions")), 0);
}

TEST_F(LevelReportsInGameTest, ALevelLeftFromThePauseWindowIsQuitToTheMenu) {
    // The back key closes what the level's script opened first, then pauses.
    auto& pause = LevelWindows().GetWindow<ui::PauseWindow>();
    // At most six presses, each held for one frame and followed by 90 frames. Visibility is
    // checked before each press, so no further Escape is sent once the pause window shows.
    for (int i = 0; i < 6 && !pause.IsShowing(); ++i) {
        road.host().Input().QueueKey(platform::engine::KeyCode::Escape, true);
        road.Step();
        road.host().Input().QueueKey(platform::engine::KeyCode::Escape, false);
        road.Step(90);
    }
    ASSERT_TRUE(pause.IsShowing());
    ASSERT_TRUE(Tap(pause, "Window/Mid/Exit"));
    road.Step(30);
    ASSERT_TRUE(Tap(LevelWindows().GetWindow<ui::ExitWindow>(), "Window/Yes"));
    ASSERT_TRUE(road.StepUntil(GameState::Menu, 600));
    EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start", "level_2_quit"}));
    EXPECT_EQ(Text(Last("level_2_quit"), "reason"), "QuitToMenu");
}

TEST_F(LevelReportsInGameTest, ALevelSentToTheBackgroundIsQuitByClosingTheApp) {
    road.Step(60);
    road.host().SetPaused(true);
    road.Step(2);
    road.host().SetPaused(false);
    road.Step(2);
    // The exact list also shows that coming back adds neither a second quit nor another start,
    // though the level itself is still in Gameplay.
    EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start", "level_2_quit"}));
    EXPECT_EQ(Text(Last("level_2_quit"), "reason"), "CloseApp");
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
}

}  // namespace
