// The whole game as a person meets it, in its own window on SDL's offscreen
// driver, with the mouse alone: from a fresh data folder against the local
// server, the home screen's play button and the briefing's start lead into
// the first level, which taps on the map win; the win window's continue
// goes home, and the play button plays the next level to its win too.
// With ROAD_PICTURES naming a folder, the window's pictures of the way
// are written there.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/WindowMouse.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/WinWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using platform::engine::Object;
using platform::engine::SceneObject;
using save::GameState;

class RoadInTheWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        game_test::PointAtBackend(road, server.BaseUrl());
        game_test::LengthenBootSignInWait(road);
        // The second level asks one cut of an old tree, so the road stays short.
        road.Write("packs/levels/Level1Settings.json",
                   R"({"Level": 1, "FullTime": [600, 600], "GoalDefinitions": ["type=count\nresource=wood\ncount=2"]})");
    }

    // Frames, a little real time apart for the server's answers, until `done`.
    bool Until(const std::function<bool()>& done, int frames = 60 * 60) { return road.StepUntilAnswered(done, frames); }
    GameState State() { return road.Game().GetCurrentState(); }
    template <class W>
    static W* Showing() {
        W* window = Object::FindObjectOfType<W>();
        return window != nullptr && window->IsShowing() ? window : nullptr;
    }
    void Click(const SceneObject& target) {
        auto at = game_test::WindowMouse::CentreOf(target);
        ASSERT_TRUE(at.has_value()) << target.name();
        window.mouse.Click(*at);
        road.Step(3);
    }
    // Clicks `target` until `answered`, a click every two seconds (a window
    // that still fades in takes none).
    bool ClickUntil(const std::function<SceneObject*()>& target, const std::function<bool()>& answered,
                    int frames = 60 * 30) {
        for (int frame = 0; frame < frames && !answered(); frame += 120) {
            SceneObject* object = target();
            if (object != nullptr && object->activeInHierarchy()) {
                if (auto at = game_test::WindowMouse::CentreOf(*object)) window.mouse.Click(*at);
            }
            Until(answered, 120);
        }
        return answered();
    }
    SceneObject* OnMap(const char* name) {
        for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
            if (root->name() == name) return root;
        }
        return nullptr;
    }
    void TapOnMap(const char* name) {
        if (SceneObject* object = OnMap(name)) {
            if (auto at = game_test::WindowMouse::OnMap(*object)) window.mouse.Click(*at);
        }
    }
    // The window as it stands, into ROAD_PICTURES when that names a folder.
    void Picture(const std::string& name) {
        const char* folder = std::getenv("ROAD_PICTURES");
        if (folder == nullptr || *folder == '\0') return;
        std::filesystem::create_directories(folder);
        platform::window::OffscreenCanvas canvas(360, 640);
        platform::window::TextureCache textures(canvas.renderer(), road.Content() / "textures",
                                                road.Content() / "resources");
        platform::window::FontLibrary fonts(road.Content() / "fonts");
        platform::window::TextDrawer texts(canvas.renderer(), fonts);
        platform::window::SceneDrawer drawer(canvas.renderer(), textures);
        drawer.SetTextDrawer(&texts);
        drawer.Draw();
        canvas.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }

    // The home screen, settled: the play button and its level number.
    std::string HomeNumber() {
        std::string number;
        // The menu scene is made anew after a level: what it shows once settled.
        Until([&] { return State() == GameState::Menu; });
        road.Step(60);
        Until([&] {
            auto* button = Object::FindObjectOfType<ui::HSPlayButton>();
            SceneObject* text = button != nullptr ? button->gameObject().Find("Default/Number") : nullptr;
            if (text == nullptr || !text->activeInHierarchy()) return false;
            number = text->GetComponent<platform::ui::Text>()->text();
            return true;
        });
        return number;
    }

    // From the home screen: the play button, the briefing's start, taps on
    // the map's `trees` until the win, the win window's continue home.
    void PlayNextLevel(const std::vector<const char*>& trees, const std::string& level) {
        ASSERT_TRUE(ClickUntil([] {
            auto* button = Object::FindObjectOfType<ui::HSPlayButton>();
            return button != nullptr ? &button->gameObject() : nullptr;
        }, [] { return Showing<ui::BriefingWindow>() != nullptr; })) << "the play button opens the briefing";
        ASSERT_TRUE(ClickUntil([] {
            auto* briefing = Showing<ui::BriefingWindow>();
            return briefing != nullptr ? briefing->gameObject().Find("Window/Start") : nullptr;
        }, [&] { return State() != GameState::Menu; })) << "the briefing's start loads the level";
        ASSERT_TRUE(Until([&] { return State() == GameState::PreGameplay; })) << road.LevelState();
        EXPECT_EQ(platform::engine::Scenes::GetActiveScene().name(), level);
        road.Step(60);
        // The first tap starts the level; then a tree every four seconds, so
        // the workers have time to bring the wood home.
        for (int frame = 0; frame < 60 * 10 && State() == GameState::PreGameplay; frame += 120) {
            TapOnMap(trees.front());
            Until([&] { return State() != GameState::PreGameplay; }, 120);
        }
        ASSERT_NE(State(), GameState::PreGameplay) << "a tap on the map starts " << level;
        std::size_t next = 0;
        for (int frame = 0; frame < 60 * 200 && State() != GameState::Victory; frame += 240) {
            if (State() == GameState::Gameplay) TapOnMap(trees[next++ % trees.size()]);
            road.Step(3);
            if (frame == 240) Picture("level-in-play");
            Until([&] { return State() == GameState::Victory; }, 237);
        }
        ASSERT_EQ(State(), GameState::Victory) << "taps on the map win " << level;
        ASSERT_TRUE(ClickUntil([] {
            auto* win = Showing<ui::WinWindow>();
            return win != nullptr ? win->gameObject().Find("Window/Continue") : nullptr;
        }, [&] { return State() == GameState::Menu; })) << "the win window's continue goes home";
    }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
    game_test::OffscreenWindow window{road};
    game_test::ProbedStoreContent served;
    test_support::BackendServerFixture server{served.Options()};
};

TEST_F(RoadInTheWindowTest, APersonPlaysTheGameFromAFreshStartWithTheMouse) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(Until([&] { return State() == GameState::Menu; })) << "a first start goes home";
    ASSERT_TRUE(Until([&] { return road.Project().Resolve<online::BackendManager>().IsAuthenticated; }))
        << "the device signs in on the local server";

    EXPECT_EQ(HomeNumber(), "1");
    PlayNextLevel({"Tree", "Pine"}, "level_0");
    if (HasFatalFailure()) return;
    EXPECT_EQ(HomeNumber(), "2") << "home shows the next level";
    Picture("home-screen");

    PlayNextLevel({"Oak", "Birch"}, "level_1");
    if (HasFatalFailure()) return;
    EXPECT_EQ(HomeNumber(), "3");
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 2);
}

}  // namespace
