// The map's depth sorting and decoration on the assembled game: the first
// level, with a pterodactyl, a plant, a cloud pinned to its layer and a
// hidden bush that the first felled tree reveals, played by the simulation
// to its win.

#include "tests/apps/game/LevelRoad.h"

#include "devtools/harness/GameSimulationController.h"
#include "level/decoration/ambient/Pterodactyl.h"
#include "level/decoration/zones/FadeObjectState.h"
#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using platform::engine::SceneObject;
using save::GameState;

// Parses the shipped first level and appends six objects to its list in memory, so the level's own
// trees stay what the game is won with. The test writes the result over the level's path before
// booting. The stream is not checked here: an unreadable file makes the parse throw.
nlohmann::json DecoratedFirstLevel() {
    std::ifstream in(test_support::ContentDir() / "packs/levels/level_0.json");
    nlohmann::json level = nlohmann::json::parse(in);
    auto& objects = level["objects"];
    objects.push_back(nlohmann::json::parse(R"({"name": "Pterodactyl", "transform": {"position": [30, 12, 0]},
        "components": [{"type": "ObjectContext"}, {"type": "PterodactylInstaller"},
          {"type": "SkeletonAnimation", "skeletonData": {"animations": {"fly": {"duration": 1}}}, "animation": "fly"},
          {"type": "Pterodactyl", "Direction": "Left", "Speed": 20,
           "Setting": {"Time1": 1, "Time2": 2, "LeftBorder1": [-30, 10, 0], "LeftBorder2": [-30, 14, 0],
                       "RightBorder1": [30, 10, 0], "RightBorder2": [30, 14, 0]}}]})"));
    // With y at 3 and Layer6 the expected depth is 3 - 20 x 6 = -117. The random tint, scale and
    // flip do not touch the values the test reads.
    objects.push_back(nlohmann::json::parse(R"({"name": "Fern", "transform": {"position": [-6, 3, 0]},
        "components": [{"type": "ObjectContext"}, {"type": "PlantInstaller"}, {"type": "SpriteRenderer", "sprite": "fern"},
          {"type": "Plant", "RndColorAmount": 0.2, "RndScaleAmount": 0.4, "IsRndFlip": true, "Layer": "Layer6"}]})"));
    // The y of 9 tells the two depth rules apart: the map rule would give 9 - 60 = -51 on layer 3,
    // while the test expects -300.
    objects.push_back(nlohmann::json::parse(R"({"name": "Cloud", "transform": {"position": [0, 9, 0]},
        "components": [{"type": "SpriteRenderer", "sprite": "cloud"}, {"type": "VirtualLayerComponent", "_layer": "Layer3"}]})"));
    objects.push_back(nlohmann::json::parse(R"({"name": "Bush", "transform": {"position": [-6, -3, 0]},
        "components": [{"type": "SpriteRenderer", "sprite": "bush"}]})"));
    objects.push_back(nlohmann::json::parse(R"({"name": "Cover", "transform": {"position": [-6, -3, -1]},
        "components": [{"type": "SpriteRenderer", "sprite": "cover"}]})"));
    // The two children are the gate's states in order: Zone is index 0, Open is index 1. Zone
    // refers to its triggers, hidden object and cover by name, so renaming any of them here breaks
    // the reveal. With OR, either Tree or Pine is enough; both must come from the level file, as
    // neither is added here.
    objects.push_back(nlohmann::json::parse(R"({"name": "Gate", "transform": {"position": [-8, -6, 0]},
        "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, {"type": "StateController"}],
        "children": [
          {"name": "Zone", "components": [{"type": "FadeObjectState", "Interactable": false, "_condition": "OR",
             "_triggerGameObjects": ["Tree", "Pine"], "CheckGlobalChange": true, "ObjectsInHiddenZone": ["Bush"], "_targetSpriteRenderers": ["Cover"]}]},
          {"name": "Open", "components": [{"type": "BaseState", "Interactable": false}]}]})"));
    return level;
}

TEST(MapDecorationInGameTest, TheDecoratedFirstLevelSortsItsMapRevealsItsZoneAndIsWon) {
    game_test::LevelRoad road;
    road.Write("packs/levels/level_0.json", DecoratedFirstLevel().dump());
    // The && chain runs each stage only if the one before it succeeded, and the level's state is
    // printed when one fails.
    ASSERT_TRUE(road.Boot() && road.ToMenu() && road.LoadLevel() && road.StartLevel()) << road.LevelState();
    SceneObject* tree = road.Level().FindObject("Tree");
    SceneObject* bird = road.Level().FindObject("Pterodactyl");
    SceneObject* bush = road.Level().FindObject("Bush");
    SceneObject* cloud = road.Level().FindObject("Cloud");
    ASSERT_TRUE(tree && bird && bush && cloud);
    EXPECT_FALSE(bush->activeSelf());
    // The bush is authored at y = -3 and waits 50 units lower while hidden, hence -53.
    EXPECT_FLOAT_EQ(bush->transform().position().y, -53.0f);

    devtools::GameSimulationController& simulation = road.Simulate();
    bool flew = false;
    int revealedAt = -1;
    int frames = 0;
    // Advances one frame at a time so that the reveal and the flight can be sampled between
    // frames. The cap of 3600 frames is one minute at 60 per second and keeps a level that cannot
    // be won from looping forever.
    while (frames < 60 * 60 && !simulation.IsSimulationFinished()) {
        road.SimulateUntilFinished(1);
        ++frames;
        // Keeps only the first frame on which the bush is seen active. Frames are counted before
        // this line, so a reveal is at least 1 and the initial -1 means none happened.
        if (bush->activeSelf() && revealedAt < 0) revealedAt = frames;
        // Latched, because the bird may be in another state by the time the level is won.
        flew = flew || bird->GetComponent<level::Pterodactyl>()->GetState() == level::Pterodactyl::EState::Fly;
    }
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    EXPECT_TRUE(flew);
    // Both trees fall just before the win: the reveal plays on behind it.
    EXPECT_GT(revealedAt, 0);
    // Two seconds of plain frames, stepped on the host because the simulation has finished, give
    // the fade time to reach zero alpha and the gate time to change state.
    for (int i = 0; i < 120; ++i) road.host().Step(1.0f / 60.0f);
    // Map objects: z = y - 20 x layer; the plain cloud: its layer alone.
    const auto& at = tree->transform().position();
    // The layer is read from the tree, as it is not set in this test. For example, y = 2 on layer
    // 4 would have to give z = 2 - 80 = -78.
    const int treeLayer = tree->GetComponent<level::StateController>()->GetVirtualSortingLayer();
    EXPECT_FLOAT_EQ(at.z, at.y - 20.0f * static_cast<float>(treeLayer));
    const auto& bird_at = bird->transform().position();
    EXPECT_FLOAT_EQ(bird_at.z, bird_at.y - 100.0f);
    SceneObject* fern = road.Level().FindObject("Fern");
    EXPECT_FLOAT_EQ(fern->transform().position().z, 3.0f - 120.0f);
    EXPECT_FLOAT_EQ(cloud->transform().position().z, -300.0f);
    // The first finished work on a tree revealed the bush and faded its cover.
    EXPECT_TRUE(bush->activeSelf());
    EXPECT_FLOAT_EQ(bush->transform().position().y, -3.0f);
    EXPECT_FLOAT_EQ(road.Level().FindObject("Cover")->GetComponent<platform::engine::SpriteRenderer>()->color().a, 0.0f);
    // Index 1 is the Open child, so the gate has left its Zone state.
    EXPECT_EQ(road.Level().FindObject("Gate")->GetComponent<level::StateController>()->GetCurrentStateIndex(), 1);
}

}  // namespace
