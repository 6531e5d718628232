// The event chest's window routine: it waits while a menu window shows, then
// opens its window for a finished event through the manager that has it,
// says so when none has it, shows nothing for a running event, and ends
// with its widget whatever runner runs it.
#include "meta/events/EventKinds.h"
#include "meta/events/EventManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/Routines.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::engine::SceneObject;

// A window class known by name: the test registers a recording window for it.
struct ShowProbeWindow {
    static constexpr std::string_view ClassName = "ShowProbeWindow";
};
struct ShowOtherWindow {
    // Registered with both managers, to test which one is preferred.
    static constexpr std::string_view ClassName = "ShowOtherWindow";
};
struct ShowMissingWindow {
    // Registered with neither manager, to reach the branch that logs.
    static constexpr std::string_view ClassName = "ShowMissingWindow";
};

// Time stands at midnight of 2 June 2025 unless a test moves `now`, so an event's remaining time
// is exact.
class ShowRoutineClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return now; }
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2025} / 6 / 2};
};

// An empty behaviour that carries the routines. It sits on its own object, so destroying the chest
// does not destroy the runner.
class ShowRunner final : public platform::engine::Behaviour {};

// Two window managers, a fake event manager and a fixed clock surround a chest built by Chest().
// Its Show routine is started on a separate runner and moved on by frame steps, so the tests see
// when it waits, when it ends and which manager shows the window.
class EventChestShowTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        // The host may already know the basic UI components, so they are registered only when
        // RectTransform is absent.
        if (!host().Components().Contains("RectTransform")) platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        // Declared before any chest is constructed on this bus.
        bus.DeclareSignal<meta::EventUpdatedSignal>();
        runner = &SceneObject::Create("Runner").AddComponent<ShowRunner>();
        // The menu has both probe windows, the common manager only the other one.
        test_support::RegisterRecordingWindows(windows.menu, windows.Bus(), {ShowProbeWindow::ClassName, ShowOtherWindow::ClassName});
        test_support::RecordingWindowIn(windows.common, windows.Bus(), ShowOtherWindow::ClassName);
    }
    // Makes a chest whose event ends `left` from now; a negative value means that it has already
    // ended. A second call replaces the event list and `root`, while the earlier chest stays in
    // the scene.
    ui::UIEventChest& Chest(std::chrono::hours left) {
        auto event = std::make_shared<meta::EventCollectItemOnLevel>();
        event->Id = "keys";
        event->EventState = meta::EEventState::Active;
        event->StartDate = event->ActivateDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        // The event starts 24 hours before the clock's time, so the end is now plus `left`. With
        // -30h the duration is -6h and the end is 31 May 18:00; with 30h it is 54h and the end is
        // 3 June 06:00. The state stays Active in both cases, so the dates alone tell a finished
        // event from a running one.
        event->TimeDuration = 24h + left;
        event->TargetCount = 12;
        events.SetCurrentEvents({event});
        const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Chest",
          "components": [{"type": "RectTransform"}, {"type": "UIEventChest", "NumberEvent": 0}]}]})", "event chest");
        root = &platform::engine::Object::Instantiate(prefab);
        auto& chest = *root->GetComponent<ui::UIEventChest>();
        // The collaborators are handed over by hand, before Initialize. The three null arguments
        // are ones these tests do without.
        chest.Construct(bus, &windows.common, &windows.menu, events, &texts, &saves, nullptr, nullptr, nullptr, &clock);
        chest.Initialize();
        return chest;
    }
    template <class T>
    static bool Showing(ui::WindowManager& manager) {
        // The registration is checked first, so a manager that lacks the window answers false
        // without being asked whether it shows it.
        return manager.IsRegistered<T>() && manager.IsShowingWindow<T>();
    }

    platform::signals::SignalBus bus;
    test_support::StandaloneWindows windows;
    test_support::FakeEventManager events;
    test_support::ProfileSaveManager saves;
    ShowRoutineClock clock;
    ui_test::KeyLocalization texts;
    ShowRunner* runner = nullptr;
    // The latest chest's object. It belongs to the scene, and the fixture keeps just a plain
    // pointer, which dangles once a test destroys the object.
    SceneObject* root = nullptr;
};

TEST_F(EventChestShowTest, ItWaitsForTheMenuWindowsThenOpensThroughTheManagerThatHasTheWindow) {
    auto& chest = Chest(-30h);
    windows.menu.Show<ShowProbeWindow>();  // the menu has it, and shows a window
    // The list given to Show is passed on as the window's arguments; the 7 is read back from the
    // recorded window below.
    auto handle = platform::routines::StartRoutine(*runner, chest.Show<ShowProbeWindow>({std::any(7)}));
    Step(3);
    EXPECT_TRUE(platform::routines::IsRunning(handle)) << "waiting while a menu window shows";
    windows.menu.Hide<ShowProbeWindow>();
    // One frame after the menu becomes free the routine must have both opened the window and
    // ended.
    Step(1);
    EXPECT_FALSE(platform::routines::IsRunning(handle));
    ASSERT_TRUE(Showing<ShowProbeWindow>(windows.menu));
    EXPECT_EQ(std::any_cast<int>(test_support::FindRecordingWindowIn(windows.menu, "ShowProbeWindow")->Args().at(0)), 7);

    // The common manager comes first when it has the window too.
    windows.menu.Hide<ShowProbeWindow>();
    // Both managers show and hide the window once, so both have it and neither shows anything when
    // the routine starts. A window left open in the menu would make the routine wait instead of
    // choosing a manager.
    windows.common.Show<ShowOtherWindow>();
    windows.common.Hide<ShowOtherWindow>();
    windows.menu.Show<ShowOtherWindow>();
    windows.menu.Hide<ShowOtherWindow>();
    platform::routines::StartRoutine(*runner, chest.Show<ShowOtherWindow>({}));
    Step(1);
    EXPECT_TRUE(Showing<ShowOtherWindow>(windows.common));
    EXPECT_FALSE(windows.menu.IsShowingWindow<ShowOtherWindow>());
}

TEST_F(EventChestShowTest, AWindowNoManagerHasIsLoggedAndARunningEventShowsNothing) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& finished = Chest(-30h);
    platform::routines::StartRoutine(*runner, finished.Show<ShowMissingWindow>({}));
    bool logged = false;
    // No frame passes between the start and this loop, so the routine must reach its log line
    // within StartRoutine itself.
    for (const auto& entry : log->entries) {
        logged = logged || entry.message.find("[EventChest] Window type ShowMissingWindow no found in managers") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_FALSE(windows.menu.IsRegistered<ShowMissingWindow>());

    auto& running = Chest(30h);
    // Leaves the menu with the window available and nothing on screen, so the routine has no
    // reason to wait and the running event alone explains why nothing opens.
    windows.menu.Show<ShowProbeWindow>();
    windows.menu.Hide<ShowProbeWindow>();
    platform::routines::StartRoutine(*runner, running.Show<ShowProbeWindow>({}));
    Step(1);
    EXPECT_FALSE(windows.menu.IsShowingAny());
}

TEST_F(EventChestShowTest, TheRoutineEndsWithItsWidget) {
    auto& chest = Chest(-30h);
    windows.menu.Show<ShowProbeWindow>();
    auto handle = platform::routines::StartRoutine(*runner, chest.Show<ShowProbeWindow>({}));
    Step(2);
    // Proves that the routine was still waiting, so its end below can come only from the destroyed
    // chest.
    ASSERT_TRUE(platform::routines::IsRunning(handle));
    platform::engine::Object::Destroy(root);
    Step(2);
    EXPECT_FALSE(platform::routines::IsRunning(handle)) << "the runner no longer polls a destroyed widget";
    // Removes what the routine was waiting for. If it were still alive, it would now go on and
    // open the window for a chest that no longer exists.
    windows.menu.Hide<ShowProbeWindow>();
    Step(2);
    EXPECT_FALSE(windows.menu.IsShowingAny());
}

}  // namespace
