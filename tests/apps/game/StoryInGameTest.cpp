// The level script of the shipped first level on the assembled game: it
// reveals a goal, runs two comics bubbles over a worker and opens a
// dialogue, each in the game's own window made from its template. One test
// taps through them as a player would, then the simulation plays to the win;
// another leaves them to the simulation.
// The shipped intro scene plays its comics to the end and leads a new player
// into the first level.

#include "tests/apps/game/LevelRoad.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "story/comics/ComicsBubbleItem.h"
#include "story/ComicsController.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/comics/ComicsManager.h"
#include "story/dialogues/DialogueWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using save::GameState;

std::string StoryScriptState(game_test::LevelRoad& road) {
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        if (root->name() != "LevelScript") continue;
        auto* fsm = root->GetComponent<platform::fsm::StateMachineComponent>();
        if (fsm == nullptr || fsm->Machine() == nullptr) return "(no machine)";
        return fsm->Machine()->CurrentStateName();
    }
    std::string names;
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) names += " " + root->name();
    return "(no script among" + names + ")";
}

TEST(StoryInGameTest, TheFirstLevelShowsItsBubblesAndDialogueInTheRealWindowsAndIsWon) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot() && road.ToMenu()) << road.BootError();
    road.Step(120);
    road.Profile().SetCurrentLevel(1);
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    auto& bubble = road.LevelContainer()->Resolve<story::ComicsBubbleWindow>();
    auto& dialogue = road.Project().Resolve<story::DialogueWindow>();
    ASSERT_FALSE(bubble.Items().empty()) << "the bubble window has no items from its template";

    std::vector<std::string> bubbles;
    std::vector<std::string> lines;
    bool started = false;
    for (int frame = 0; frame < 60 * 60 && StoryScriptState(road) != "Done"; ++frame) {
        if (!started && road.Game().GetCurrentState() == GameState::PreGameplay && !bubble.IsShowing() &&
            !dialogue.IsShowing()) {
            started = road.StartLevel();
        }
        if (bubble.IsShowing()) {
            road.Step(60);  // past the tap guard
            EXPECT_TRUE(bubble.gameObject().activeInHierarchy());
            for (story::ComicsBubbleItem* item : bubble.Items()) {
                if (item->gameObject().activeSelf()) bubbles.push_back(item->Line());
            }
            bubble.OnNextClick();
        } else if (dialogue.IsShowing()) {
            const std::string line = dialogue.CurrentLine();
            lines.push_back(line);
            road.Step(70);  // past the tap guard
            dialogue.OnNextClick();
            // The next line, or the hide after the last.
            for (int wait = 0; wait < 120 && dialogue.IsShowing() && dialogue.CurrentLine() == line; ++wait) road.Step();
        }
        road.Step();
    }
    ASSERT_EQ(StoryScriptState(road), "Done") << road.LevelState();
    EXPECT_EQ(bubbles, (std::vector<std::string>{"Let's get to work!", "Those old trees have to go."}));
    EXPECT_EQ(lines, (std::vector<std::string>{"The storm left the village in pieces. We need wood and food.",
                                               "Leave it to us, Chief!"}));
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_FALSE(dialogue.IsShowing());

    if (!started) {
        ASSERT_TRUE(road.StartLevel());
    }
    ASSERT_TRUE(road.StepUntil(GameState::Gameplay, 60 * 10)) << road.LevelState();
    road.Simulate();
    const int frames = road.SimulateUntilFinished(60 * 240);  // the level's full time
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
}

TEST(StoryInGameTest, TheSimulationTapsThroughTheScriptsBubblesAndDialogueAndWins) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot() && road.ToMenu()) << road.BootError();
    road.Step(120);
    road.Profile().SetCurrentLevel(1);
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    auto& dialogue = road.Project().Resolve<story::DialogueWindow>();
    int dialogueFrames = 0;
    devtools::GameSimulationController& simulation = road.Simulate();
    for (int frame = 0; frame < 60 * 240 && !simulation.IsSimulationFinished(); ++frame) {
        simulation.Tick();
        road.Step();
        dialogueFrames += dialogue.IsShowing() ? 1 : 0;
    }
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    EXPECT_EQ(StoryScriptState(road), "Done");
    // Two lines, each tapped once its 1 s guard has passed.
    EXPECT_GT(dialogueFrames, 120);
    EXPECT_LT(dialogueFrames, 150);
}

TEST(StoryInGameTest, TheShippedIntroPlaysItsNodesAndLeadsANewPlayerIntoTheFirstLevel) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot() && road.ToMenu()) << road.BootError();
    ASSERT_NE(road.Project().TryResolve<story::ComicsManager>(), nullptr);
    ASSERT_FALSE(road.Profile().GetFirstEventLoaded());
    // The comics state, and its scene as the scene manager would load it (the road has none).
    road.Game().ChangeState(GameState::Comics);
    platform::engine::Scenes::LoadSceneFromFile(road.Content() / "scenes" / "intro.json");
    road.Step(2);
    auto* comics = platform::engine::Object::FindObjectOfType<story::ComicsController>();
    ASSERT_NE(comics, nullptr);
    platform::engine::SceneObject* intro = &comics->gameObject();
    auto alpha = [intro](const char* panel) {
        return intro->Find(std::string("Panels/") + panel)->GetComponent<platform::engine::SpriteRenderer>()->color().a;
    };
    EXPECT_FLOAT_EQ(alpha("Storm"), 0.0f) << "initialised by the scene's container: its panels wait transparent";
    comics->StartComics();
    road.Step(60 * 7);
    EXPECT_FLOAT_EQ(alpha("Village"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Storm"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Home"), 0.0f);
    EXPECT_NEAR(intro->Find("Camera")->transform().position().x, 30.0f, 0.01f);
    EXPECT_TRUE(comics->IsSkipUsable());
    // 0.5 + 1 s of fade-in, the nodes' 2.5, 4.5 and 5 s, then 2 s of fade-out.
    int frames = 60 * 7;
    while (road.Game().GetCurrentState() == GameState::Comics && frames < 60 * 20) {
        road.Step();
        ++frames;
    }
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::LevelLoading);
    EXPECT_NEAR(frames / 60.0f, 15.5f, 0.2f);
    EXPECT_EQ(alpha("Home"), 1.0f);
    EXPECT_TRUE(road.Profile().GetFirstEventLoaded());
}

}  // namespace
