// The comics switcher's scene in the assembled game, entered through the
// comics state with the scene's name (the game's scene manager loads it from
// the shipped scenes): it starts itself, shows its panels with their
// captions, and leads a new player into the first level; a player who has
// played goes back to the menu, also when he skips with two taps.
#include "tests/apps/game/LevelRoad.h"

#include "app/states/ComicsState.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/comics/ComicsSwitcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using save::GameState;

class ComicsInGameTest : public ::testing::Test {
protected:
    // The menu, then the comics state with the comic's scene.
    ui::ComicsSwitcher* ToComic() {
        if (!road.Boot() || !road.ToMenu()) {
            ADD_FAILURE() << road.BootError();
            return nullptr;
        }
        road.Step(60);
        road.Game().ChangeState(GameState::Comics, {app::ComicsStateArguments{"comics"}});
        for (int frame = 0; frame < 600 && Switcher() == nullptr; ++frame) road.Step();
        EXPECT_EQ(road.Game().GetCurrentState(), GameState::Comics);
        return Switcher();
    }
    static ui::ComicsSwitcher* Switcher() { return platform::engine::Object::FindObjectOfType<ui::ComicsSwitcher>(); }
    static SceneObject& Comic() { return Switcher()->gameObject(); }
    static std::string TextAt(const std::string& path) {
        SceneObject* object = Comic().Find(path);
        return object != nullptr ? object->GetComponent<platform::ui::Text>()->text() : "<none>";
    }
    static bool Shown(const std::string& path) {
        SceneObject* object = Comic().Find(path);
        return object != nullptr && object->activeSelf();
    }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
};

TEST_F(ComicsInGameTest, TheComicLeadsANewPlayerIntoTheFirstLevel) {
    ui::ComicsSwitcher* switcher = ToComic();
    ASSERT_NE(switcher, nullptr);
    ASSERT_FALSE(road.Profile().GetFirstEventLoaded());
    ASSERT_EQ(road.Profile().GetCurrentLevel(), 0);
    road.Step();
    EXPECT_TRUE(switcher->IsShowing()) << "its scene's start started it";

    // The panels one after the other, each with its caption.
    std::vector<std::string> captions;
    for (int frame = 0; frame < 60 * 20 && road.Game().GetCurrentState() == GameState::Comics; ++frame) {
        for (const char* panel : {"Panels/Storm", "Panels/Forest", "Panels/Village"}) {
            const std::string caption = TextAt(std::string(panel) + "/Caption");
            if (Shown(panel) && (captions.empty() || captions.back() != caption)) captions.push_back(caption);
        }
        road.Step();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"One night a storm swept over the valley.",
                                                  "By morning the old forest had taken back the fields.",
                                                  "Time to build the village again!"}));
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::LevelLoading);
    EXPECT_TRUE(road.Profile().GetFirstEventLoaded());
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    EXPECT_EQ(road.Level().name(), "level_0");
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::PreGameplay);
}

TEST_F(ComicsInGameTest, APlayerWhoHasPlayedSkipsWithTwoTapsBackToTheMenu) {
    ui::ComicsSwitcher* switcher = ToComic();
    ASSERT_NE(switcher, nullptr);
    road.Profile().SetFirstEventLoaded();
    road.Step(120);
    auto* next = Comic().Find("Next")->GetComponent<platform::ui::Button>();
    ASSERT_TRUE(next->Press());
    road.Step(40);
    EXPECT_EQ(TextAt("SkipText"), "Tap again to skip");
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Comics) << "one tap only shows the text";
    ASSERT_TRUE(next->Press());
    // The fade (0.6 s), a frame and the music's fade (0.3 s); then the menu scene again.
    int frames = 0;
    while (Switcher() != nullptr && frames < 60 * 10) {
        road.Step();
        ++frames;
    }
    EXPECT_LT(frames, 60 * 3) << "the skip cut the comic short";
    EXPECT_TRUE(road.ToMenu());
    EXPECT_NE(platform::engine::Object::FindObjectOfType<ui::UISubCanvas>(), nullptr);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 0);
}

}  // namespace
