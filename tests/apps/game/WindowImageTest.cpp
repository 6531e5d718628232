// What the window draws of the assembled game: the menu, the first level in
// play with its workers at work, the level with a failed tap's hint bubble
// open, and the briefing open over the menu, drawn offscreen and held against
// golden images (tests/fixtures/window/, UPDATE_GOLDEN=1 rewrites them). Every
// texture a drawing asks for ships: a box for a missing one fails.

#include "devtools/DevModeChangedSignal.h"
#include "tests/apps/game/LevelRoad.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "tests/platform/window/GoldenImage.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "app/async/AsyncManager.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/framework/locators/UIIconLocatorResource.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/framework/controls/UIButton2022.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/ui/controls/Button.h"
#include "platform/engine/input/KeyCode.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/hud/hints/IHintProvider.h"

#include <gtest/gtest.h>

namespace {

using save::GameState;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

struct Drawn {
    platform::window::DrawStats stats;
    std::unique_ptr<platform::window::OffscreenCanvas> canvas;
    std::vector<std::string> missing;  // textures asked for that do not ship
};

Drawn Draw(game_test::LevelRoad& road, int width = kWidth, int height = kHeight) {
    road.host().SetScreenSize(width, height);
    road.Step();
    Drawn drawn{{}, std::make_unique<platform::window::OffscreenCanvas>(width, height), {}};
    platform::window::TextureCache textures(drawn.canvas->renderer(), road.Content() / "textures",
                                            road.Content() / "resources");
    platform::window::FontLibrary fonts(road.Content() / "fonts");
    platform::window::TextDrawer texts(drawn.canvas->renderer(), fonts);
    platform::window::SceneDrawer drawer(drawn.canvas->renderer(), textures);
    drawer.SetTextDrawer(&texts);
    drawn.stats = drawer.Draw();
    drawn.missing = textures.missing();
    // Every picture ships: a box drawn for a missing texture is a fault.
    EXPECT_EQ(drawn.stats.placeholders, 0);
    EXPECT_EQ(drawn.missing, std::vector<std::string>{});
    return drawn;
}

// Until the boot's prefetch has failed (at once on the road's refusing
// content server), the boot's loading screen stands over everything; the
// first menu hides its own loading window a frame after it shows. A drawing
// waits both out.
bool MenuSettled(game_test::LevelRoad& road) {
    auto* windows = road.Project().TryResolve<ui::WindowManager>();
    return road.StepUntilAnswered([windows] {
        if (game_test::LevelRoad::BootScreenShown()) return false;
        if (windows == nullptr || !windows->IsRegistered<ui::InfinityLoadingWindow>()) return true;
        auto& window = windows->GetWindow<ui::InfinityLoadingWindow>();
        return !window.IsShowing() && !window.gameObject().activeInHierarchy();
    });
}

// Boot, the settled menu, then the first level started.
bool FirstLevelStarted(game_test::LevelRoad& road) {
    if (!road.Boot() || !road.ToMenu()) return false;
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});  // the player's view
    return MenuSettled(road) && road.LoadLevel() && road.StartLevel();
}

// The first building of the level that shows hints.
level::ITaskTarget* HintTarget(game_test::LevelRoad& road) {
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        for (ui::IHintProvider* provider : root->GetComponentsInChildren<ui::IHintProvider>()) {
            auto* target = dynamic_cast<level::ITaskTarget*>(provider);
            if (target != nullptr && target->IsInputAvailable() && provider->IsShowingHint()) return target;
        }
    }
    return nullptr;
}

TEST(WindowImageTest, TheMenuAndALevelInPlayAreDrawn) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});  // the player's view
    ASSERT_TRUE(MenuSettled(road));
    {
        const Drawn menu = Draw(road);
        EXPECT_GE(menu.stats.cameras, 1);
        EXPECT_TRUE(window_test::MatchesGolden(*menu.canvas, "game_menu"));
        // At the desktop window's size, as a player first sees it.
        EXPECT_TRUE(window_test::MatchesGolden(*Draw(road, 540, 960).canvas, "game_menu_window"));
    }
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    road.Step(60 * 4);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay) << road.LevelState();
    const Drawn level = Draw(road);
    EXPECT_GE(level.stats.cameras, 1);
    EXPECT_GT(level.stats.sprites + level.stats.placeholders, 0);
    EXPECT_TRUE(window_test::MatchesGolden(*level.canvas, "game_level_in_play"));

    // A tap refused for resources: the error bubble with its have/need row.
    road.host().SetScreenSize(kWidth, kHeight);
    road.Step();
    level::ITaskTarget* target = HintTarget(road);
    ASSERT_NE(target, nullptr);
    road.LevelContainer()->Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{
        target, {level::ResourceStack(9, level::EResourceType::Wood), level::ResourceStack(4, level::EResourceType::Food)}});
    road.Step(30);
    const Drawn hint = Draw(road);
    EXPECT_TRUE(window_test::MatchesGolden(*hint.canvas, "game_level_hint"));
}

// The briefing's template on the game's overlay canvas, over the menu. Its
// services are fakes until the game binds the real ones: three boosters (one
// to select, one to buy, one locked) and a level of two goals.
TEST(WindowImageTest, TheBriefingIsDrawnOpenOverTheMenu) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});  // the player's view
    ASSERT_TRUE(MenuSettled(road));
    auto* overlay = road.Project().TryResolve<ui::UIGlobalCanvas>();
    ASSERT_NE(overlay, nullptr);
    platform::engine::SceneObject* windows = overlay->gameObject().Find("UI2022/Windows");
    ASSERT_NE(windows, nullptr);

    struct MenuState {
        save::GameState state = save::GameState::Menu;
    } state;
    test_support::FakeBoosterManager stock;
    stock.boosters = {ui_test::MakeBooster(core::BoosterType::Acceleration, 3, 0),
                      ui_test::MakeBooster(core::BoosterType::StartPack, 0, 0),
                      ui_test::MakeBooster(core::BoosterType::UpgradeBuildings, 1, 5)};
    ui_test::FakeBoosters boosters(stock);
    ui_test::FakeFlow<MenuState> flow(state);
    ui_test::FakeAds ads;
    ui_test::FakeEnergy energy;
    ui::UIIconLocatorResource icons;  // the shipped goal icons
    platform::signals::SignalBus levelBus;
    levelBus.DeclareSignal<level::LevelSettingsInitializedSignal>();
    level::LevelSettingsManager levelSettings(levelBus);
    level::LevelSettings settings;
    settings.GoalDefinitions = {"type=count\nicon=Wood", "type=count\nicon=Food"};
    levelSettings.SetLevelSettings(settings);

    platform::di::DiContainer briefing(&road.Project());
    briefing.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
    briefing.Bind<meta::IBoosterManager>().FromInstance(stock);
    briefing.Bind<ui::IBriefingBoosterManager>().FromInstance(boosters);
    briefing.Bind<ui::IGameFlow>().FromInstance(flow);
    briefing.Bind<ui::IRewardedAds>().FromInstance(ads);
    briefing.Bind<ui::IEnergyCheck>().FromInstance(energy);
    briefing.Bind<ui::IUIIconLocator>().FromInstance(icons);
    briefing.Bind<level::LevelSettingsManager>().FromInstance(levelSettings);
    briefing.Bind<ui::BriefingWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/BriefingWindow"))
        .UnderTransform(*windows)
        .AsSingle()
        .NonLazy();
    briefing.Build();
    briefing.Resolve<ui::WindowManager>().Show<ui::BriefingWindow>();
    road.Step(60);
    // The window's own size: the overlay canvas draws at one unit a pixel.
    const Drawn drawn = Draw(road, 1080, 1920);
    EXPECT_TRUE(briefing.Resolve<ui::BriefingWindow>().IsShowing());
    EXPECT_TRUE(window_test::MatchesGolden(*drawn.canvas, "game_briefing"));
    briefing.Dispose();
}

// The win window of the first level, played to its win: the stars filled
// the chest, which stands open with its rewards in their slots.
TEST(WindowImageTest, TheWinWindowIsDrawnWithItsChestOpen) {
    game_test::LevelRoad road;
    ASSERT_TRUE(FirstLevelStarted(road));
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    auto& windows = road.LevelContainer()->Resolve<ui::GameWindowManager>();
    ui::WinWindow* win = nullptr;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        road.Step();
        if (!windows.IsShowingWindow<ui::WinWindow>()) continue;
        win = &windows.GetWindow<ui::WinWindow>();
        if (win->CurrentStep() == ui::WinWindow::WindowAnimationStep::CollectChestRewards && win->CanContinue()) break;
    }
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->CurrentStep(), ui::WinWindow::WindowAnimationStep::CollectChestRewards);
    road.Step(30);
    const Drawn drawn = Draw(road, 1080, 1920);
    EXPECT_TRUE(window_test::MatchesGolden(*drawn.canvas, "game_win"));
}

// The level's pause, exit and fail windows at the desktop window's size: each
// panel with its texts and captioned buttons over the level's blur.
TEST(WindowImageTest, ThePauseExitAndFailWindowsAreReadable) {
    game_test::LevelRoad road;
    ASSERT_TRUE(FirstLevelStarted(road));
    auto& windows = road.LevelContainer()->Resolve<ui::GameWindowManager>();
    road.host().Input().QueueKey(platform::engine::KeyCode::Escape, true);
    road.Step();
    road.host().Input().QueueKey(platform::engine::KeyCode::Escape, false);
    road.Step(60);
    ASSERT_TRUE(windows.IsShowingWindow<ui::PauseWindow>());
    EXPECT_TRUE(window_test::MatchesGolden(*Draw(road, 540, 960).canvas, "game_pause"));

    auto* exit = windows.GetWindow<ui::PauseWindow>().gameObject().Find("Window/Mid/Exit");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press());
    road.Step(60);
    ASSERT_TRUE(windows.IsShowingWindow<ui::ExitWindow>());
    EXPECT_TRUE(window_test::MatchesGolden(*Draw(road, 540, 960).canvas, "game_exit"));

    auto* no = windows.GetWindow<ui::ExitWindow>().gameObject().Find("Window/No");
    ASSERT_TRUE(no->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press());
    road.Step(60);
    auto* play = windows.GetWindow<ui::PauseWindow>().gameObject().Find("Window/Mid/Play");
    ASSERT_TRUE(play->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press());
    // Nobody taps: the level's minute runs out.
    for (int frame = 0; frame < 60 * 75 && !windows.IsShowingWindow<ui::FailWindow>(); ++frame) road.Step();
    ASSERT_TRUE(windows.IsShowingWindow<ui::FailWindow>());
    road.Step(60);
    EXPECT_TRUE(window_test::MatchesGolden(*Draw(road, 540, 960).canvas, "game_fail"));
}

}  // namespace
