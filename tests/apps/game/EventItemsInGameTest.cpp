// The collect-item event in the assembled game against the local content
// server: the sample event runs, its items drop on a played level and are
// tapped, the won level adds them to the event, and the menu's event chest
// shows the new count; the pause window counts the level's items and the
// exit window warns once per opening before they are lost.

#include "analytics/core/AnalyticsSignals.h"
#include "analytics/reports/AnalyticsPropertiesHandler.h"
#include "app/async/AsyncManager.h"
#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "online/network/NetworkManager.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventLevelHandler.h"
#include "meta/events/EventManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

    // Boots against the served files and makes the sample event run, its
    // window closed; false (with a failure noted) otherwise.
    bool BootWithTheSampleEvent(game_test::LevelRoad& road) {
        game_test::ServePacksFrom(road, server.BaseUrl());
        game_test::LengthenBootSignInWait(road);
        if (!road.Boot(60000)) {
            ADD_FAILURE() << road.BootError();
            return false;
        }
        if (!road.ToMenu(60000)) return false;
        auto& events = road.Project().Resolve<meta::EventManager>();
        if (!game_test::FramesUntil(road, [&] { return Collect(events) != nullptr; })) return false;
        // The file arrives after the menu's lifecycle handler made its start-up
        // pass, so the handler of the next menu context would start the event;
        // here it is started at once.
        if (Collect(events)->GetEventState() == meta::EEventState::Planned) events.ActivateEvent(kItemsSampleEvent);
        if (Collect(events)->GetEventState() != meta::EEventState::Active) return false;
        if (ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager()) menu->HideAll();
        road.Step(10);
        return true;
    }

    ServedEvents served;
    test_support::BackendServerFixture server{served.Options()};
};

TEST_F(EventItemsInGameTest, TheSampleEventsItemsDropOnALevelAndAWonLevelAddsThemToTheMenusChest) {
    game_test::LevelRoad road;
    ASSERT_TRUE(BootWithTheSampleEvent(road));
    auto& events = road.Project().Resolve<meta::EventManager>();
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

namespace {

class EventItemsLevelWindowsTest : public EventItemsInGameTest {
protected:
    // Made after the fixture's set-up, as in the other tests.
    void SetUp() override {
        EventItemsInGameTest::SetUp();
        made.emplace();
    }
    void TearDown() override { made.reset(); }
    ui::GameWindowManager& LevelWindows() { return road().LevelContainer()->Resolve<ui::GameWindowManager>(); }
    ui::PauseWindow& Pause() { return LevelWindows().GetWindow<ui::PauseWindow>(); }
    ui::ExitWindow& Exit() { return LevelWindows().GetWindow<ui::ExitWindow>(); }
    static platform::engine::SceneObject& Part(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* found = window.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no " + path);
        return *found;
    }
    static std::string TextOf(ui::BaseWindow& window, const std::string& path) {
        return Part(window, path).GetComponent<platform::ui::Text>()->text();
    }
    // A tap on the window's button: true when the button took it.
    static bool Tap(ui::BaseWindow& window, const std::string& path) {
        auto* button = Part(window, path).GetComponent<ui::UIButton2022>();
        return button != nullptr && button->ToolkitButton() != nullptr && button->ToolkitButton()->Press();
    }
    bool BubbleShows() { return Part(Exit(), "Window/EventBubble").activeSelf(); }

    game_test::LevelRoad& road() { return *made; }
    std::optional<game_test::LevelRoad> made;
};

TEST_F(EventItemsLevelWindowsTest, ThePauseWindowCountsTheLevelsItemsAndTheExitWindowWarnsBeforeTheyAreLost) {
    ASSERT_TRUE(BootWithTheSampleEvent(road()));
    auto& events = road().Project().Resolve<meta::EventManager>();
    const int before = Collect(events)->CurrentCount;
    ASSERT_TRUE(road().LoadLevel());
    ASSERT_TRUE(road().StartLevel());
    auto& handler = road().LevelContainer()->Resolve<meta::EventLevelHandler>();

    // Nothing collected yet: the panel shows the item and +0.
    LevelWindows().Show<ui::PauseWindow>();
    road().Step(90);
    ASSERT_TRUE(Part(Pause(), "Window/Top/EventCollect").activeSelf());
    EXPECT_EQ(TextOf(Pause(), "Window/Top/EventCollect/Count"), "+0");
    EXPECT_EQ(Part(Pause(), "Window/Top/EventCollect/Icon").GetComponent<platform::ui::Image>()->sprite(), "ItemKey")
        << "the item's icon from the content packs' atlas";
    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Play"));
    road().Step(60);
    ASSERT_EQ(road().Game().GetCurrentState(), GameState::Gameplay);

    // Play until an item lies on the map, then pause over it.
    road().Simulate();
    std::vector<level::EventItemTap*> landed;
    for (int frame = 0; frame < 20000 && landed.empty() && road().Game().GetCurrentState() == GameState::Gameplay; ++frame) {
        road().SimulateUntilFinished(1);
        landed = platform::engine::Object::FindObjectsOfType<level::EventItemTap>();
    }
    road().StopSimulation();
    ASSERT_FALSE(landed.empty()) << "a cleared chosen object dropped an item";
    ASSERT_EQ(road().Game().GetCurrentState(), GameState::Gameplay);
    const int collected = handler.GetCount();
    LevelWindows().Show<ui::PauseWindow>();
    road().Step(90);
    EXPECT_EQ(TextOf(Pause(), "Window/Top/EventCollect/Count"), "+" + std::to_string(collected));
    landed.front()->OnInteractionFinished(1);
    ASSERT_EQ(handler.GetCount(), collected + 1);
    EXPECT_EQ(TextOf(Pause(), "Window/Top/EventCollect/Count"), "+" + std::to_string(collected + 1))
        << "each collected item refreshes the open panel";

    // Yes first warns; closing and reopening the exit window warns again.
    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Exit"));
    road().Step(30);
    ASSERT_TRUE(Exit().IsShowing());
    EXPECT_FALSE(BubbleShows());
    ASSERT_TRUE(Tap(Exit(), "Window/Yes"));
    road().Step(30);
    EXPECT_TRUE(BubbleShows());
    EXPECT_TRUE(Exit().IsShowing()) << "the first yes only warns";
    ASSERT_TRUE(Tap(Exit(), "Window/No"));
    road().Step(60);
    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Exit"));
    road().Step(30);
    EXPECT_FALSE(BubbleShows()) << "reopening hides the warning";
    ASSERT_TRUE(Tap(Exit(), "Window/Yes"));
    road().Step(30);
    EXPECT_TRUE(BubbleShows());
    EXPECT_EQ(road().Game().GetCurrentState(), GameState::Gameplay);
    ASSERT_TRUE(Tap(Exit(), "Window/Yes"));
    ASSERT_TRUE(road().StepUntil(GameState::Menu, 600));
    road().Step(30);
    EXPECT_EQ(Collect(events)->CurrentCount, before) << "a left level's items are lost";
}

}  // namespace

namespace {

// The user properties' late send: it waits, a frame at a time, while the
// network, the live events or the clan is not yet known, then acts once.
TEST_F(EventItemsInGameTest, TheLateSendWaitsForTheEventsAndTheClanThenActsOnce) {
    game_test::LevelRoad road;
    ASSERT_TRUE(BootWithTheSampleEvent(road));
    auto& properties = road.Project().Resolve<analytics::AnalyticsPropertiesHandler>();
    auto& network = road.Project().Resolve<online::NetworkManager>();
    // The status is the device's own interfaces'.
    if (network.GetNetworkStatus() == online::NetworkManager::ENetworkStatus::None) GTEST_SKIP() << "no network interface";
    int acted = 0;
    road.Project().Resolve<app::AsyncManager>().StartRoutine(properties.LateEventSendCoroutine([&] { ++acted; }));
    road.Step(5);
    const bool syncedAtBoot = properties.IsAllPropertiesSynced();
    EXPECT_FALSE(syncedAtBoot) << "no clan has been heard of";
    EXPECT_EQ(acted, 0);

    road.Project().Bus().Fire(meta::EventUpdatedSignal{});
    road.Step(5);
    EXPECT_EQ(acted, 0) << "the clan is still unknown";
    road.Project().Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{std::nullopt});
    EXPECT_TRUE(properties.IsAllPropertiesSynced()) << "no clan is an answer too";
    road.Step(5);
    EXPECT_EQ(acted, 1);
    road.Step(30);
    EXPECT_EQ(acted, 1) << "once";
}

}  // namespace
