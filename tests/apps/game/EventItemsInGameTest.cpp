// The collect-item event in the assembled game against the local content
// server: the sample event runs, its items drop on a played level and are
// tapped, the won level adds them to the event, and the menu's event chest
// shows the new count.

#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventLevelHandler.h"
#include "meta/events/EventManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/objects/Object.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using save::GameState;

constexpr const char* kItemsSampleEvent = "collect_keys_winter";

struct ServedEvents {
    ServedEvents() { fs::copy(test_support::ContentDir() / "remote", folder.path(), fs::copy_options::recursive); }
    server::BackendServerOptions Options() const {
        server::BackendServerOptions options;
        options.contentDir = folder.path();
        return options;
    }
    test_support::TempDir folder;
};

class EventItemsInGameTest : public ::testing::Test {
protected:
    void SetUp() override { online::BrainCloudInitializer::Reset(); }

    meta::EventCollectItemOnLevel* Collect(meta::EventManager& events) {
        for (const auto& event : events.GetAllEvents()) {
            if (event->GetId() == kItemsSampleEvent) return dynamic_cast<meta::EventCollectItemOnLevel*>(event.get());
        }
        return nullptr;
    }

    ServedEvents served;
    test_support::BackendServerFixture server{served.Options()};
};

TEST_F(EventItemsInGameTest, TheSampleEventsItemsDropOnALevelAndAWonLevelAddsThemToTheMenusChest) {
    game_test::LevelRoad road;
    const auto settings = road.Content() / "settings" / "PackManagerInstaller.json";
    nlohmann::ordered_json packs = nlohmann::ordered_json::parse(std::ifstream(settings, std::ios::binary));
    packs["URLSettings"]["UrlGcdnPackServer"] = server.BaseUrl() + "/cdn/";
    road.Write("settings/PackManagerInstaller.json", packs.dump(2));
    game_test::LengthenBootSignInWait(road);
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& events = road.Project().Resolve<meta::EventManager>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return Collect(events) != nullptr; }));
    // The file arrives after the menu's lifecycle handler made its start-up
    // pass, so the handler of the next menu context would start the event;
    // here it is started at once.
    if (Collect(events)->GetEventState() == meta::EEventState::Planned) events.ActivateEvent(kItemsSampleEvent);
    ASSERT_EQ(Collect(events)->GetEventState(), meta::EEventState::Active);
    if (ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager()) menu->HideAll();
    road.Step(10);
    const int before = Collect(events)->CurrentCount;

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    auto& handler = road.LevelContainer()->Resolve<meta::EventLevelHandler>();
    EXPECT_TRUE(handler.IsInitialized());
    EXPECT_FALSE(handler.EventTargets().empty()) << "the sample levels flag objects that may drop items";
    road.Simulate();
    for (int chunk = 0; chunk < 120 && road.Game().GetCurrentState() != GameState::Victory; ++chunk) {
        road.SimulateUntilFinished(30);
        // The player taps every item that has landed (the bot taps some itself).
        for (auto* item : platform::engine::Object::FindObjectsOfType<level::EventItemTap>()) {
            if (road.Game().GetCurrentState() != GameState::Gameplay) break;
            item->OnInteractionFinished(1);
        }
    }
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    const int tapped = handler.GetCount();
    ASSERT_GT(tapped, 0) << "cleared chosen objects dropped items";
    EXPECT_EQ(Collect(events)->CurrentCount, before) << "counted only when the won level is left";
    road.Step(60 * 3);
    road.BackToMenu();
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Menu);
    road.Step(30);
    EXPECT_EQ(Collect(events)->CurrentCount, before + tapped);

    auto* chest = platform::engine::Object::FindObjectOfType<ui::UIEventChest>();
    ASSERT_NE(chest, nullptr) << "the home screen's event chest";
    ASSERT_EQ(chest->CurrentEvent(), Collect(events));
    events.ActualizeEvent(false);
    road.Step(2);
    EXPECT_EQ(chest->ShownCount(), before + tapped) << "the new count, once the last level's items arrived";
    EXPECT_EQ(chest->ShownMaximum(), 50);
}

}  // namespace
