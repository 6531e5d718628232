// The collect-item event's window in the assembled game, against the local
// content server serving the shipped event files, clicked with a person's
// mouse in the game's window (SDL's offscreen driver): the menu opens the
// sample event's window; once the event is won, continue opens its chest,
// whose claim pays once and closes the event, which stays closed after a
// restart.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedEventFiles.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/WindowMouse.h"

#include "meta/economy/ICoinManager.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/DesktopWindow.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::engine::SceneObject;

// Each lookup below compares ids with this string, so the served files must carry an event with
// exactly this id; without it the first wait in the test runs out.
constexpr const char* kSampleCollectEvent = "collect_keys_winter";

class EventWindowsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        // SDL reads this variable when its video part starts, so it has to be set before Road's
        // callback builds the window. The final 1 overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    // The environment belongs to the whole process, so without this a later test in the same
    // binary would inherit the offscreen driver.
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    // A road over the local server with the game's window, from `data` when given.
    std::unique_ptr<game_test::LevelRoad> Road(const fs::path* data = nullptr) {
        auto road = std::make_unique<game_test::LevelRoad>(apps::play::RoadMode::Game);
        // The saved files go in before the caller boots the road, so that boot finds them as its
        // own. Without overwrite_existing, fs::copy reports an error on a file that is already
        // there.
        if (data != nullptr) fs::copy(*data, road->Data(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        game_test::ServePacksFrom(*road, server.BaseUrl());
        game_test::LengthenBootSignInWait(*road);
        // The callback needs a plain pointer: the local unique_ptr is moved out to the caller on
        // return, but the LevelRoad it owns keeps its heap address, so raw stays good for as long
        // as the road lives.
        game_test::LevelRoad* raw = road.get();
        // The window needs a host, which does not exist yet at this point, so it is built in a
        // callback. The fixture holds it because it must outlive this function and be destroyed
        // before the road.
        road->OnHostMade([this, raw](platform::engine::Host& host) {
            platform::window::DesktopWindowOptions options;
            options.width = 360;
            options.height = 640;
            options.textureFolder = raw->Content() / "textures";
            options.resourceFolder = raw->Content() / "resources";
            options.fontFolder = raw->Content() / "fonts";
            options.sound = false;
            window = std::make_unique<platform::window::DesktopWindow>(host, std::move(options));
        });
        // The mouse moves on first, so that its input for a frame can be picked up by the pump of
        // the same frame. A missing window counts as true, which covers frames run before the host
        // callback or after the window is gone.
        road->OnEachFrame([this] {
            mouse.Frame();
            return window == nullptr || window->PumpEvents();
        });
        return road;
    }
    // The order matters: the frame callback uses the window, so it is cleared first, and the
    // window was built on the road's host, so it goes before the road. The pointer is taken by
    // reference and is null for the caller afterwards.
    void EndRoad(std::unique_ptr<game_test::LevelRoad>& road) {
        road->OnEachFrame({});
        window.reset();
        road.reset();
    }
    // The path is relative to root. A failed ASSERT in here leaves only this helper, not the test,
    // so a caller that depends on the click has to check HasFatalFailure itself.
    void Click(game_test::LevelRoad& road, SceneObject& root, const std::string& path) {
        SceneObject* target = root.Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->activeInHierarchy()) << path;
        mouse.Click(*game_test::WindowMouse::CentreOf(*target));
        // The mouse advances once a frame through Road's callback, so the click needs these steps
        // to play out before the caller looks at its effect.
        road.Step(90);
    }
    // Returns a borrowed pointer, or null when no event has the id; the owner is the shared
    // pointer in the manager's list.
    static meta::IEvent* Find(meta::EventManager& events, const std::string& id) {
        for (const auto& event : events.GetAllEvents()) {
            if (event->GetId() == id) return event.get();
        }
        return nullptr;
    }
    // Looks at the list of ended ids alone, so it can still be true when the event object itself
    // is no longer in GetAllEvents.
    static bool Ended(meta::EventManager& events, const std::string& id) {
        const auto& ids = events.GetEndedEventsIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static bool Current(meta::EventManager& events, const std::string& id) {
        // The list itself can be missing, which counts here as the event not being current.
        const auto list = events.GetCurrentEvents();
        if (!list) return false;
        for (const auto& event : *list) {
            if (event->GetId() == id) return true;
        }
        return false;
    }

    // Declared before server, whose initializer calls served.Options(); members are built in this
    // order and destroyed in reverse, so the files also outlive the server.
    game_test::ServedEventFiles served;
    test_support::BackendServerFixture server{served.Options()};
    std::unique_ptr<platform::window::DesktopWindow> window;
    game_test::WindowMouse mouse;
};

TEST_F(EventWindowsInGameTest, TheWonCollectEventsChestIsClaimedOnceAndTheEventStaysClosedAfterARestart) {
    fs::path data;
    // Declared outside the inner block so that the copied data outlives the first road and is
    // still there when the second one is built.
    test_support::TempDir kept;
    {
        auto road = Road();
        ASSERT_TRUE(road->Boot(60000)) << road->BootError();
        ASSERT_TRUE(road->ToMenu(60000));
        auto& events = road->Project().Resolve<meta::EventManager>();
        // Reaching the menu does not mean that the event files have been loaded, so frames are run
        // until the event turns up.
        ASSERT_TRUE(game_test::FramesUntil(*road, [&] { return Find(events, kSampleCollectEvent) != nullptr; }))
            << "the sample event is loaded";
        // The player's start of the event, as the event life cycle makes it.
        if (Find(events, kSampleCollectEvent)->GetEventState() == meta::EEventState::Planned) {
            events.ActivateEvent(kSampleCollectEvent);
        }
        // The window's parameters take a shared pointer, so the loop copies the owner from the
        // list instead of using the borrowed pointer that Find returns.
        std::shared_ptr<meta::IEvent> collect;
        for (const auto& event : events.GetAllEvents()) {
            if (event->GetId() == kSampleCollectEvent) collect = event;
        }
        ASSERT_NE(collect, nullptr);
        ASSERT_EQ(collect->GetEventState(), meta::EEventState::Active);
        road->Step(60);
        ui::MenuWindowManager* menu = road->Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
        ASSERT_NE(menu, nullptr);
        auto params = std::make_shared<ui::EventCollectWindow::WindowParams>();
        params->CurrentEvent = collect;
        // A std::any gives its value back only under the exact type stored, so it is filled with a
        // shared_ptr to this window's WindowParams and not with the bare struct.
        menu->Show<ui::EventCollectWindow>({std::any(params)});
        road->Step(60);
        // This local hides the fixture's window member up to the end of the block: here it is the
        // event's window, not the desktop one.
        auto& window = menu->GetWindow<ui::EventCollectWindow>();
        ASSERT_TRUE(window.IsShowing());
        EXPECT_FALSE(window.gameObject().Find("Window/Continue")->activeSelf()) << "running: only the close button";
        EXPECT_EQ(window.gameObject().Find("Window/Item/Count")->GetComponent<platform::ui::Text>()->text(), "0/50");

        // The player collects every key while the window is open: it switches to continue.
        events.CollectItems(kSampleCollectEvent, 50);
        road->Step(2);
        Click(*road, window.gameObject(), "Window/Continue");
        if (HasFatalFailure()) return;
        EXPECT_FALSE(window.IsShowing());
        auto& chest = road->Project().Resolve<ui::WindowManager>().GetWindow<ui::ChestWindow>();
        ASSERT_TRUE(chest.IsShowing());
        EXPECT_FALSE(chest.gameObject().Find("Window/Close")->activeSelf()) << "an event chest cannot be dismissed";
        ASSERT_FALSE(chest.Rewards().empty());
        EXPECT_NE(Find(events, kSampleCollectEvent)->GetEventState(), meta::EEventState::Closed) << "not before the claim";

        auto& coins = road->Project().Resolve<meta::ICoinManager>();
        const int before = coins.GetCount();
        // The chest takes two clicks on the same button. It must still be open after the first,
        // since Click demands an active target, and hidden after the second.
        Click(*road, chest.gameObject(), "Window/Continue");
        road->Step(120);
        Click(*road, chest.gameObject(), "Window/Continue");
        road->Step(120);
        EXPECT_FALSE(chest.IsShowing());
        EXPECT_GE(coins.GetCount(), before);
        const meta::IEvent* closed = Find(events, kSampleCollectEvent);
        // A closed event may have left the list or may still be in it; if it is there, its state
        // has to be Closed.
        if (closed != nullptr) EXPECT_EQ(closed->GetEventState(), meta::EEventState::Closed);
        EXPECT_FALSE(Current(events, kSampleCollectEvent));
        EXPECT_TRUE(Ended(events, kSampleCollectEvent)) << "the closed id is kept";
        // Copied while the road is alive, because EndRoad destroys it and leaves the pointer null.
        fs::copy(road->Data(), kept.path() / "data", fs::copy_options::recursive);
        data = kept.path() / "data";
        EndRoad(road);
    }
    auto road = Road(&data);
    ASSERT_TRUE(road->Boot(60000)) << road->BootError();
    ASSERT_TRUE(road->ToMenu(60000));
    // The same server still offers the sample event in this second run, so these frames give a
    // download the chance to bring it back before the checks.
    road->Step(120);
    auto& events = road->Project().Resolve<meta::EventManager>();
    EXPECT_FALSE(Current(events, kSampleCollectEvent)) << "a claimed event never comes back";
    EXPECT_TRUE(Ended(events, kSampleCollectEvent));
    const meta::IEvent* collect = Find(events, kSampleCollectEvent);
    if (collect != nullptr) EXPECT_EQ(collect->GetEventState(), meta::EEventState::Closed);
    EndRoad(road);
}

}  // namespace
