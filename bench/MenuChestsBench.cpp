// The menu's chests: the ad chest's frame tick while it counts down (limit
// 1 µs, no allocation), the level chest scroller's gap layout of 9 spacers,
// the widths alone and the shown scroller's (limit 20 µs, no allocation) and the single level chest's schedule with
// 100 opened levels (limit 5 µs), both the schedule alone and as the widget
// reads it from the profile.

#include "bench/BenchAllocations.h"
#include "devtools/DevModeChangedSignal.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/store/AdSignal.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/IAdProvider.h"
#include "meta/store/ads/IBackendProfileAge.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/SaveSignals.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/ReadyAds.h"
#include "ui/menu/chests/LevelChestSchedule.h"
#include "ui/menu/chests/LevelChestScroller.h"
#include "ui/menu/chests/LevelChestSpace.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "platform/di/DiContainer.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestWindows.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/menu/MenuComponents.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/WindowManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Times five paths through the menu's chests, with setup kept out of the timed loops. Three of
// them build on one rig that joins an ad system and a chest manager to a test profile, with fixed
// stubs for time, network and economy; the other two call the static layout and schedule functions
// directly. Where a wrong setup would time a different path, a check throws before the loop
// starts. Work with an allocation limit goes through the allocation counter after the timing, so
// the counting does not add to the measured time.
struct MenuChestsBenchTime final : online::IServiceTimeBackend {
    platform::promise::Promise<std::string> GetNtpTime() override {
        // The promise is already resolved when it is returned, so a time request completes without
        // a network or a later frame.
        return platform::promise::Promise<std::string>::Resolved(
            R"({"status":200,"data":{"response":{"data":"1700000000000"},"success":true}})");
    }
};
struct MenuChestsBenchAge final : meta::IBackendProfileAge {
    std::optional<core::DateTime> GetProfileCreated() const override { return std::nullopt; }
};
struct MenuChestsBenchNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return true; }
};
struct MenuChestsBenchClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    // A constant, so a countdown read from this clock stays at the same value however many
    // iterations run.
    double GetTotalSeconds() const override { return 1'000'000.0; }
};
struct MenuChestsBenchEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    // Public and handed out by reference, so a benchmark can still change the settings after the
    // rig has built its chest manager.
    meta::Economy economy;
};

// The chest manager and ad rules over a profile at level 20.
class MenuChestsBenchRig : public test_support::HostHarness {
public:
    // Signals are declared before the clock, the ad system and the chest manager receive the bus.
    // The completed-level manager gets the bus earlier, as a member initializer, but its
    // Initialize also waits until after Declare.
    MenuChestsBenchRig() {
        Declare();
        saves.profile.SetCurrentLevel(20);
        serverClock = std::make_unique<online::NetworkTimeManager>(bus, nullptr, &saves, time);
        meta::AdSettings rules;
        rules.AdChestEnabled = true;
        rules.AdChestMinimumLevel = 5;
        rules.AdChestIntervalInMinutes = 60;
        // The same rules fill all four settings slots, so the chest is enabled from level 5
        // whichever slot the system reads. The profile's level 20 clears that minimum.
        ads = std::make_unique<meta::AdSystem>(rules, rules, rules, rules, age, nullptr, saves, *serverClock, bus, provider,
                                               nullptr, &mediation, nullptr);
        ads->Initialize();
        completed.Initialize();
        chests = std::make_unique<meta::ChestManager>(nullptr, &boosters, saves, nullptr, &completed, nullptr, ads.get(),
                                                      economy, nullptr, bus, nullptr, nullptr);
    }
    // The body runs before any member is destroyed, so both objects are disposed while the bus and
    // the saves still exist.
    ~MenuChestsBenchRig() override {
        completed.Dispose();
        ads->Dispose();
    }
    void Declare() {
        bus.DeclareSignal<meta::AdSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<save::ResetProgressSignal>();
        bus.DeclareSignal<devtools::DevModeChangedSignal>();
    }

    // Member order matters here. The completed-level manager is initialized from the bus and the
    // saves, so both stand above it. Destruction runs in reverse: the chest manager goes before
    // the ad system it points to, and the bus goes last.
    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    MenuChestsBenchTime time;
    MenuChestsBenchAge age;
    meta::MediationPlatformSettings mediation;
    test_support::ReadyAds provider;
    MenuChestsBenchNetwork network;
    MenuChestsBenchClock clock;
    MenuChestsBenchEconomy economy;
    test_support::FakeBoosterManager boosters;
    level::LevelCompletedManager completed{saves, bus};
    // Serves the ad system only; the ad chest widget is given the constant clock above instead.
    std::unique_ptr<online::NetworkTimeManager> serverClock;
    std::unique_ptr<meta::AdSystem> ads;
    std::unique_ptr<meta::ChestManager> chests;
};

void BM_AdChestTickWhileCountingDown(benchmark::State& state) {
    MenuChestsBenchRig rig;
    // Opened at 1,000,000 - 60 = 999,940 seconds. With the 60-minute interval, 3,540 of 3,600
    // seconds are left, and they stay left because the clock stands still.
    rig.saves.profile.SetLastTimeAdChestOpened(rig.clock.GetTotalSeconds() - 60.0);
    auto& chest = platform::engine::SceneObject::Create("AdChest").AddComponent<ui::UIAdChest>();
    chest.Construct(rig.chests.get(), rig.bus, nullptr, nullptr, &rig.saves, &rig.clock, rig.ads.get(), nullptr, &rig.network);
    chest.Initialize();
    // A chest in another state would tick along a different path, and the result would say nothing
    // about the countdown.
    if (chest.State() != ui::UIAdChest::EAdChestState::WaitingForTimer) throw std::runtime_error("the ad chest is not counting down");
    for (auto _ : state) chest.Tick();
    bench_pairs::CountAllocations(state, 1000, [&] { chest.Tick(); });
}
BENCHMARK(BM_AdChestTickWhileCountingDown);

void BM_LevelChestGapLayoutOfNineSpacers(benchmark::State& state) {
    test_support::HostHarness host;
    std::vector<ui::LevelChestSpace*> spaces;
    for (int i = 0; i < 9; ++i) {
        auto& object = platform::engine::SceneObject::Create("space");
        object.AddComponent<platform::ui::RectTransform>();
        auto& space = object.AddComponent<ui::LevelChestSpace>();
        // The x positions run from -300 in steps of 220 up to 1460, so the row reaches past both
        // outer borders, -100 and 1180, and has spacers between 120 and 960 as well.
        object.transform().SetPosition({-300.0f + 220.0f * static_cast<float>(i), 0.0f, 0.0f});
        spaces.push_back(&space);
    }
    const ui::LevelChestScroller::GapBorders borders{120.0f, 960.0f, 220.0f, -100.0f, 1180.0f};
    // Fixed arrays keep the layout's buffers off the heap. Their size must match the nine spacers:
    // the loops run to the spacer count, so a tenth spacer would index past the end.
    std::array<float, 9> xs{};
    std::array<float, 9> widths{};
    // Reads every position, then computes the widths, then writes them, so a width set in this
    // pass cannot shift a position still to be read.
    const auto layout = [&] {
        for (std::size_t i = 0; i < spaces.size(); ++i) xs[i] = spaces[i]->transform().position().x;
        ui::LevelChestScroller::GapWidths(borders, xs, widths);
        for (std::size_t i = 0; i < spaces.size(); ++i) spaces[i]->SetWidth(widths[i]);
    };
    for (auto _ : state) {
        layout();
        benchmark::DoNotOptimize(widths);
    }
    bench_pairs::CountAllocations(state, 1000, layout);
}
BENCHMARK(BM_LevelChestGapLayoutOfNineSpacers);

struct MenuChestsBenchCanvas final : ui::ICanvas {
    platform::engine::Vector2 GetCanvasSize() const override { return {1080.0f, 1920.0f}; }
    platform::engine::Vector2 GetCanvasScale() const override { return {1.0f, 1.0f}; }
};
struct MenuChestsBenchState final : app::IGameStateSource {
    save::GameState GetCurrentState() const override { return save::GameState::Menu; }
};

// The scroller itself from its shipped templates, shown with ten cards: one
// value change of the scroll view and the frame's snap after it.
void BM_LevelChestScrollerGapLayout(benchmark::State& state) {
    MenuChestsBenchRig rig;
    // Matches the canvas stub's size, which has a scale of 1, so screen and canvas units agree.
    rig.host().SetScreenSize(1080, 1920);
    // Registers the basic UI components only if the host does not have them yet; the window and
    // menu components are added on top of them.
    if (!rig.host().Components().Contains("RectTransform")) platform::ui::RegisterComponents(rig.host().Components());
    ui::RegisterWindowComponents(rig.host().Components());
    ui::RegisterMenuComponents(rig.host().Components());
    MenuChestsBenchState gameState;
    MenuChestsBenchCanvas canvas;
    platform::di::DiContainer c;
    test_support::DeclareProjectWindowSignals(c);
    c.Bind<app::IGameStateSource>().FromInstance(gameState);
    c.Bind<app::GamePauseManager>().AsSingle();
    c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
    // The container refers to the rig's manager and the rig keeps ownership. The rig is declared
    // first, so it outlives the container.
    c.Bind<meta::ChestManager>().FromInstance(*rig.chests);
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Error,
                              core::ELogType::Error, logHandler);
    c.Bind<core::LogSystem>().FromInstance(logSystem);
    c.Install<ui::LevelChestScrollerInstaller>(ui::LevelChestScrollerInstallerSettings{
        "ui/menu/LevelChestScroller", "ui/menu/LevelChestCard", "ui/menu/LevelChestSpace"});
    c.Build();
    auto& scroller = c.Resolve<ui::LevelChestScroller>();
    scroller.Show({std::any(ui::LevelChestScrollerParam{nullptr, &canvas})});
    // Ten cards have nine gaps between them, one spacer for each. Another count would mean the
    // templates or the card list changed and the timing covers a different amount of work.
    if (scroller.Spaces().size() != 9) throw std::runtime_error("the scroller laid out no nine spacers");
    const auto layout = [&] {
        scroller.Snap();
        scroller.GapLayout();
    };
    for (auto _ : state) layout();
    bench_pairs::CountAllocations(state, 1000, layout);
    scroller.Hide();
    // Disposed by hand, because the log system bound into the container is declared after it and
    // would otherwise be destroyed first.
    c.Dispose();
}
BENCHMARK(BM_LevelChestScrollerGapLayout);

void BM_LevelChestScheduleOfAHundredOpenedLevels(benchmark::State& state) {
    std::vector<std::int32_t> opened;
    for (int i = 1; i <= 100; ++i) opened.push_back(10 * i);
    const std::vector<std::int32_t> overrides{5};
    // From level 23 in steps of 10 the next chest would be at 30, but 30 to 1000 are already
    // opened, 98 entries in all, so the answer is 1010. The unopened override 5 lies below the
    // level and is not chosen. A change to the list length or the step changes this number too.
    if (ui::LevelChestSchedule::NextAviableLevel(23, 10, opened, overrides) != 1010) throw std::runtime_error("the schedule is off");
    for (auto _ : state) benchmark::DoNotOptimize(ui::LevelChestSchedule::NextAviableLevel(23, 10, opened, overrides));
}
BENCHMARK(BM_LevelChestScheduleOfAHundredOpenedLevels);

void BM_LevelChestWidgetScheduleOfAHundredOpenedLevels(benchmark::State& state) {
    MenuChestsBenchRig rig;
    for (int i = 1; i <= 100; ++i) rig.saves.profile.SetLevelOpenChest(10 * i);
    // Only the override is set here, after the rig is built; the step between chests is not. The
    // check below would catch a step that no longer leads to 1010.
    rig.economy.economy.ChestSetSettings.LevelChestOverridedLevels = {5};
    auto& chest = platform::engine::SceneObject::Create("LevelChest").AddComponent<ui::UILevelChestOld>();
    chest.Construct(rig.chests.get(), rig.bus, nullptr, nullptr, nullptr, &rig.saves, nullptr, nullptr);
    // The same result as the bare schedule, although the profile stands at level 20 and not 23,
    // since 30 follows both. The two timings can therefore be compared, and the difference is the
    // widget's own reading.
    if (chest.GetNextAviableLevel() != 1010) throw std::runtime_error("the schedule is off");
    for (auto _ : state) benchmark::DoNotOptimize(chest.GetNextAviableLevel());
}
BENCHMARK(BM_LevelChestWidgetScheduleOfAHundredOpenedLevels);

}  // namespace
