// The home screen's events scroll in the assembled game against the local
// content server: the menu shows the sample collect-item event's button in
// the scroll, a level parks the pooled buttons under the global canvas's
// pool, and the menu after the level takes the same button again.

#include "meta/events/EventManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedEventFiles.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/menu/events/HSEventButton.h"
#include "ui/menu/events/HSEventsScroll.h"
#include "ui/menu/events/HomeScreenPoolsInstaller.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using save::GameState;

// Used both to find the event in the manager and to recognise its button in the scroll, so the
// served files must contain it.
constexpr const char* kScrollSampleEvent = "collect_keys_winter";

class EventsScrollInGameTest : public ::testing::Test {
protected:
    void SetUp() override { online::BrainCloudInitializer::Reset(); }

    // Boots against the served files and makes the sample event run, its
    // window closed; false (with a failure noted) otherwise.
    bool BootWithTheSampleEvent(game_test::LevelRoad& road) {
        // The server address and the wait have to be set before Boot, which already works with
        // them.
        game_test::ServePacksFrom(road, server.BaseUrl());
        game_test::LengthenBootSignInWait(road);
        if (!road.Boot(60000)) {
            // The ASSERT macros return without a value and so cannot be used in a function
            // returning bool; the failure is recorded and false is returned by hand.
            ADD_FAILURE() << road.BootError();
            return false;
        }
        if (!road.ToMenu(60000)) return false;
        auto& events = road.Project().Resolve<meta::EventManager>();
        // Searches the manager's list anew on each call, so no pointer is kept across the frames
        // and the state checks below see the current event.
        auto sample = [&]() -> meta::IEvent* {
            for (const auto& event : events.GetAllEvents()) {
                if (event->GetId() == kScrollSampleEvent) return event.get();
            }
            return nullptr;
        };
        if (!game_test::FramesUntil(road, [&] { return sample() != nullptr; })) return false;
        // An event that is already running is left alone; after this line the only state accepted
        // is Active.
        if (sample()->GetEventState() == meta::EEventState::Planned) events.ActivateEvent(kScrollSampleEvent);
        if (sample()->GetEventState() != meta::EEventState::Active) return false;
        // A window left open over the menu is closed here; with no manager there is nothing to
        // hide.
        if (ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager()) menu->HideAll();
        road.Step(10);
        return true;
    }

    static ui::HSEventButton* SampleButton(ui::HSEventsScroll& scroll) {
        for (ui::HSEventButton* button : scroll.EventButtons()) {
            // A button can be in the list without an event, so the null test has to come before
            // the id is read.
            if (button->CurrentEvent() != nullptr && button->CurrentEvent()->GetId() == kScrollSampleEvent) return button;
        }
        return nullptr;
    }

    // Stands before server because the server's initializer reads its options; the reverse order
    // would use an object not yet built.
    game_test::ServedEventFiles served;
    test_support::BackendServerFixture server{served.Options()};
};

TEST_F(EventsScrollInGameTest, TheMenuShowsTheSampleEventsButtonInTheScrollAndALevelParksIt) {
    game_test::LevelRoad road;
    ASSERT_TRUE(BootWithTheSampleEvent(road));

    auto* scroll = platform::engine::Object::FindObjectOfType<ui::HSEventsScroll>();
    ASSERT_NE(scroll, nullptr) << "the home screen's events scroll";
    ui::HSEventButton* button = SampleButton(*scroll);
    ASSERT_NE(button, nullptr) << "the sample event's button";
    // Being a child of Content is what places the button in the scroll; the same comparison is
    // made again after the level.
    EXPECT_EQ(button->gameObject().parent(), scroll->Content());
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    EXPECT_EQ(button->gameObject().GetComponent<platform::ui::Image>()->sprite(), "ItemKey");
    EXPECT_NE(button->MenuWindows(), nullptr) << "it found the menu's window manager";
    // Held as an ObjectRef because the test asks after a scene change whether the object still
    // exists. Get() can answer null, while a plain pointer would just dangle.
    platform::engine::ObjectRef<platform::engine::SceneObject> spawned(&button->gameObject());

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_NE(spawned.Get(), nullptr) << "the pooled button outlives the menu";
    auto& canvas = road.Project().Resolve<ui::UIGlobalCanvas>();
    // The path comes from the installer's own constant, so the test follows if the pool is moved.
    EXPECT_EQ(spawned.Get()->parent(), canvas.gameObject().Find(ui::HomeScreenPoolsInstaller::kPoolPath))
        << "parked under the global canvas's pool";
    // Parked buttons are switched off as well as moved, so they do not show while the level runs.
    EXPECT_FALSE(spawned.Get()->activeSelf());

    ASSERT_TRUE(road.StartLevel());
    road.BackToMenu();
    ASSERT_TRUE(road.StepUntil(GameState::Menu, 600));
    // Cleared so that a button from the first menu cannot be mistaken for one found in the next.
    button = nullptr;
    ASSERT_TRUE(game_test::FramesUntil(road, [&] {
        // The first menu's scroll may be gone, so it is searched for in each frame. The lambda
        // writes to the outer variables, which leaves scroll and button set to the new menu's
        // objects for the checks below.
        scroll = platform::engine::Object::FindObjectOfType<ui::HSEventsScroll>();
        button = scroll != nullptr ? SampleButton(*scroll) : nullptr;
        return button != nullptr;
    })) << "the next menu shows the event again";
    // Comparing addresses tells a reused button from a new one for the same event, which would
    // pass the earlier checks too.
    EXPECT_EQ(&button->gameObject(), spawned.Get()) << "with the same pooled button";
    EXPECT_EQ(button->gameObject().parent(), scroll->Content());
}

}  // namespace
