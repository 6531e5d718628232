// The tutorial window on the assembled game: a copy of the first level with
// the window's installer and a script whose first step is a star step. The
// window is made from the game's template, darkens the map with its hole
// material and pauses play while it shows; a tap and release after the
// guard close it, the script goes on and the simulation plays to the win.

#include "tests/apps/game/LevelRoad.h"

#include "app/input/InputSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/ui/graphics/Image.h"
#include "platform/window/SceneDrawer.h"
#include "story/tutorials/Hole.h"
#include "story/tutorials/TextContent.h"
#include "story/tutorials/TutorialWindow.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using save::GameState;

// Plays a changed copy of a level whose script waits in Idle for ON_GAME_STARTED, shows the
// tutorial window in Star and reaches Done on FINISHED. TutorialFirstLevel adds the installer and
// the script object to the JSON, which has to be written before the game boots. The test then
// waits for the window, closes it by firing input signals on the level's bus, and reads the
// script's state to see that control went back to it before the level is played out.
constexpr const char* kScript = R"({"states": [
    {"name": "Idle", "transitions": {"ON_GAME_STARTED": "Star"}},
    {"name": "Star", "actions": [{"type": "TutorialStarFSMProvider", "FSMMessage": "ui.common.ok"}],
     "transitions": {"FINISHED": "Done"}},
    {"name": "Done"}]})";

std::string TutorialFirstLevel() {
    std::ifstream in(test_support::ContentDir() / "packs" / "levels" / "level_1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    for (auto& object : level["objects"]) {
        if (object["name"] != "GameSceneContext") continue;
        // Expects the context to be the first component of this object, as that is where the
        // installer list sits.
        object["components"][0]["installers"].push_back("TutorialWindowInstaller");
    }
    level["objects"].push_back({{"name", "TutorialScript"},
                                {"components",
                                 {{{"type", "ObjectContext"}},
                                  {{"type", "FSMInstaller"}},
                                  {{"type", "FSMMap"}},
                                  {{"type", "StateMachine"}, {"machine", nlohmann::json::parse(kScript)}}}}});
    return level.dump(1);
}

// Used in failure messages as well as in a check, so a missing script or machine gives a bracketed
// text instead of an error.
std::string TutorialScriptState(game_test::LevelRoad& road) {
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        if (root->name() != "TutorialScript") continue;
        auto* fsm = root->GetComponent<platform::fsm::StateMachineComponent>();
        return fsm != nullptr && fsm->Machine() != nullptr ? fsm->Machine()->CurrentStateName() : "(no machine)";
    }
    return "(no script)";
}

TEST(TutorialInGameTest, AStarStepOfTheFirstLevelShowsInTheRealWindowClosesOnATapAndTheLevelIsWon) {
    game_test::LevelRoad road;
    road.Write("packs/levels/level_1.json", TutorialFirstLevel());
    ASSERT_TRUE(road.Boot() && road.ToMenu()) << road.BootError();
    road.Step(120);
    // LoadLevel takes the level from the profile, so this picks the changed file.
    road.Profile().SetCurrentLevel(1);
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    auto& window = road.LevelContainer()->Resolve<story::TutorialWindow>();
    ASSERT_NE(window.HoleOverlay(), nullptr) << "the template has no hole";
    ASSERT_NE(window.Text(), nullptr) << "the template has no text block";

    // Waits up to 1800 frames, 30 s, because the script opens the window when the game reports its
    // start.
    for (int frame = 0; frame < 60 * 30 && !window.IsShowing(); ++frame) road.Step();
    ASSERT_TRUE(window.IsShowing()) << road.LevelState() << " script " << TutorialScriptState(road);
    EXPECT_EQ(window.State(), story::TutorialWindow::EState::Star);
    // The script holds the key ui.common.ok; the window shows its translation.
    EXPECT_EQ(window.Text()->CurrentText(), "OK");
    EXPECT_EQ(window.HoleOverlay()->Renderer()->material().shader(), platform::window::SceneDrawer::kTutorialHoleShader);
    EXPECT_TRUE(window.gameObject().activeInHierarchy());

    // 30 frames are 0.5 s; input inside the guard would not close the window.
    road.Step(30);  // past the 0.3 s guard
    auto& bus = road.LevelContainer()->Bus();
    bus.Fire(app::InputDownSignal{});
    bus.Fire(app::InputUpSignal{});
    // Checked without a step in between: the window closes while the release signal is being
    // handled.
    EXPECT_FALSE(window.IsShowing());
    road.Step(2);
    EXPECT_EQ(TutorialScriptState(road), "Done");

    // The window may have come up before play began, in which case the level still waits to be
    // started.
    if (road.Game().GetCurrentState() == GameState::PreGameplay) road.StartLevel();
    ASSERT_TRUE(road.StepUntil(GameState::Gameplay, 60 * 10)) << road.LevelState();
    road.Simulate();
    const int frames = road.SimulateUntilFinished(60 * 240);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
}

}  // namespace
