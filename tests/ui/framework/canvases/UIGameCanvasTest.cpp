// The level HUD canvas from the shipped template: the panels bound by path,
// blur and panels under windows (the show/hide table), the canvas size in
// reference units, the full-screen fade, and a template without a panel.

#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "ui/framework/markers/UIErrorSignal.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/canvases/UIGameCanvasInstaller.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffectSignal.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/HudComponents.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/base/WindowSignals.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using platform::di::DiContainer;

// Builds the level HUD canvas in a container of its own and checks how windows, signals and direct
// calls change its blur, panels, size and full-screen fade. Windows opened through either manager
// reach the canvas by signals on the container's bus, and the panels and blur then move over
// stepped frames, so a case steps past the end of an animation before reading its final state. The
// container is released before the scenes. A second fixture works on a content folder written for
// it, whose canvas template has no bonus panel, and expects the container build to fail.
class UIGameCanvasTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
    }
    void TearDown() override {
        container.reset();
        DestroyScenes();
    }

    // Each call replaces the container with a fresh one. Without settings the installer is called
    // with no arguments and uses its own; with them the given ones are passed on.
    void Build(std::optional<ui::UIGameCanvasInstallerSettings> settings = std::nullopt) {
        container = std::make_unique<DiContainer>();
        DiContainer& c = *container;
        // The canvas, its panels and the window managers use these signals, so they are declared
        // before anything is installed or built. A new signal used by the HUD has to be added to
        // this list.
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<app::InputUIBlockedSignal>();
        c.DeclareSignal<app::InputUIUnblockedSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::GameStateStartChangeSignalPtr>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        c.DeclareSignal<level::TimeManagerInitializedSignal>();
        c.DeclareSignal<level::AdditionalTimeAddedSignal>();
        c.DeclareSignal<level::ThirtySecondTimeoutSignal>();
        c.DeclareSignal<level::ThirtySecondTimeRestoreSignal>();
        // The game state belongs to the fixture, as does the log system bound below. TearDown
        // drops the container while both still exist.
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<ui::WindowManager>().AsSingle();
        c.Bind<ui::GameWindowManager>().AsSingle();
        // The HUD's pause button logs its clicks.
        c.Bind<core::LogSystem>().FromInstance(logSystem);
        if (settings) {
            c.Install<ui::UIGameCanvasInstaller>(*settings);
        } else {
            c.Install<ui::UIGameCanvasInstaller>();
        }
        c.Build();
    }
    ui::UIGameCanvas& Canvas() { return container->Resolve<ui::UIGameCanvas>(); }
    // Visible flags of the game-play, bonus and service panels.
    std::vector<bool> Panels() {
        // The order is game play, bonus, service, and the expected vectors in the cases rely on
        // it.
        return {container->Resolve<ui::GamePlayPanel>().IsVisible(), container->Resolve<ui::BonusPanel>().IsVisible(),
                container->Resolve<ui::ServicePanel>().IsVisible()};
    }
    float BlurAlpha() { return Canvas().BlurCanvasGroup()->alpha(); }
    ui::WindowManager& Common() { return container->Resolve<ui::WindowManager>(); }
    ui::GameWindowManager& Level() { return container->Resolve<ui::GameWindowManager>(); }
    // The flags are set before Show because the canvas reacts to the window being shown. The
    // helper is asked for the same name twice, and this works because both calls lead to the same
    // window in that manager.
    void Open(ui::WindowManager& manager, const std::string& name, bool blur, bool hideUI) {
        test_support::RecordingWindow& window = test_support::RecordingWindowIn(manager, container->Bus(), name);
        window.SetBlur(blur);
        window.SetHideGamePlayUIOnShow(hideUI);
        manager.Show(test_support::RecordingWindowIn(manager, container->Bus(), name));
    }
    void Close(ui::WindowManager& manager, const std::string& name) { manager.Hide(test_support::RecordingWindowIn(manager, container->Bus(), name)); }

    // Declared ahead of logSystem, which takes it in its initializer; members are constructed in
    // declaration order.
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem{core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                              core::ELogType::Info, logHandler};
    // The game state below is declared later and would be destroyed first, so TearDown has to
    // release the container explicitly and not leave it to the destructor.
    std::unique_ptr<DiContainer> container;
    test_support::StandaloneWindows::GameState gameState;
};

TEST_F(UIGameCanvasTest, TheTemplateGivesEveryPanelAtItsPathAndTheErrorFlash) {
    Build();
    ui::UIGameCanvas& canvas = Canvas();
    // The cast gives the address of the ICanvas part of the object, which need not equal the
    // address of the whole.
    EXPECT_EQ(&container->Resolve<ui::ICanvas>(), static_cast<ui::ICanvas*>(&canvas));
    EXPECT_EQ(&container->Resolve<ui::GamePlayPanel>(), canvas.GetGamePlayPanel());
    EXPECT_EQ(&container->Resolve<ui::BonusPanel>(), canvas.GetBonusPanel());
    EXPECT_EQ(&container->Resolve<ui::ServicePanel>(), canvas.GetServicePanel());
    // The pause panel is reached in two ways, through the game-play panel and from the container,
    // and both must give one object.
    EXPECT_EQ(container->Resolve<ui::GamePlayPanel>().PausePanel(), &container->Resolve<ui::GamePlayPausePanel>());
    EXPECT_EQ(&container->Resolve<ui::UIErrorSignal>().gameObject(), canvas.GetChildTransform("ErrorSignal"));
    for (const char* path : {"GoalAttentionIcon", "ProducingBar", "Hints", "CancelButton", "SelectableResources",
                             "UI2022/Windows", "Windows", "ResourcesChest", "FXDroppableResources", "UI2022"}) {
        EXPECT_NE(canvas.GetChildTransform(path), nullptr) << path;
    }
    // An unknown path gives null and does not throw, so callers can test the result.
    EXPECT_EQ(canvas.GetChildTransform("NoSuchChild"), nullptr);
    // The blur starts off and lets pointers through; the HUD is shown.
    EXPECT_EQ(BlurAlpha(), 0.0f);
    EXPECT_FALSE(canvas.BlurCanvasGroup()->blocksRaycasts());
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true}));
}

TEST_F(UIGameCanvasTest, WindowsBlurAndHideTheHudAsTheyAsk) {
    Build();
    struct Case {
        const char* what;
        bool blur;
        bool hideUI;
        // The columns hold the alpha once the fade is over, 0 or 1, and the visibility expected of
        // the canvas and all three panels together.
        float blurAfterShow;
        bool panelsAfterShow;
        float blurAfterHide;
    };
    // A window that blurs but keeps the HUD leaves its blur on when it hides
    // (the HUD never went, so the hide changes nothing).
    const std::vector<Case> cases = {
        {"plain", false, false, 0.0f, true, 0.0f},
        {"blur only", true, false, 1.0f, true, 1.0f},
        {"hides the HUD", false, true, 0.0f, false, 0.0f},
        {"blurs and hides", true, true, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one canvas, and "blur only" ends with alpha 1. Without this reset the
        // next case, which expects 0 after its show, would start blurred.
        Canvas().ToggleBlur(false, false);
        Open(Level(), "Window", c.blur, c.hideUI);
        // Long enough for the blur fade to finish, so the alpha can be compared with its end
        // value.
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(BlurAlpha(), c.blurAfterShow);
        EXPECT_EQ(Canvas().IsUIVisible(), c.panelsAfterShow);
        // The canvas flag and the panels are checked separately: the flag alone would not show
        // that a panel was left behind.
        EXPECT_EQ(Panels(), std::vector<bool>(3, c.panelsAfterShow));
        Close(Level(), "Window");
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(BlurAlpha(), c.blurAfterHide);
        // Every row ends with the HUD visible, so the next one starts from a shown HUD.
        EXPECT_TRUE(Canvas().IsUIVisible());
    }
}

// Graphics draw in scene walk order: the blur darkens the map and the HUD
// under it, never the windows that asked for it.
TEST_F(UIGameCanvasTest, TheBlurDrawsOverTheHudAndUnderBothWindowLayers) {
    Build();
    ui::UIGameCanvas& canvas = Canvas();
    Open(Level(), "Window", true, false);
    StepSeconds(0.6f);
    ASSERT_FLOAT_EQ(BlurAlpha(), 1.0f);
    // Puts an image of its own below the given layer to stand for a window, since the draw order
    // is compared between graphics and a layer object need not have one.
    auto panelIn = [&canvas](const char* layer) -> platform::ui::Image* {
        platform::engine::SceneObject& panel = platform::engine::SceneObject::Create("Panel");
        panel.transform().SetParent(&canvas.GetChildTransform(layer)->transform());
        panel.AddComponent<platform::ui::RectTransform>();
        return &panel.AddComponent<platform::ui::Image>();
    };
    const platform::ui::Image* levelWindow = panelIn("UI2022/Windows");
    const platform::ui::Image* dialog = panelIn("Windows");
    const auto* blur = canvas.BlurCanvasGroup()->gameObject().GetComponent<platform::ui::Image>();
    // A graphic deep inside the game-play panel, so the comparison covers the HUD's nested content
    // and not only the top of the panel.
    const auto* hud = canvas.GetChildTransform("UI2022/UI/gameplay_panel/pause/time_bar/foreground")
                          ->GetComponent<platform::ui::Image>();
    ASSERT_NE(blur, nullptr);
    ASSERT_NE(hud, nullptr);
    // Collected after both panels were added, so they are in the list. A smaller index is drawn
    // earlier and so lies underneath.
    const std::vector<platform::ui::Graphic*> order = platform::engine::Object::FindObjectsOfType<platform::ui::Graphic>();
    auto at = [&order](const platform::ui::Graphic* graphic) {
        // Gives the position in the walk. A graphic that is not in the list would give
        // order.size(), past every real index.
        return std::find(order.begin(), order.end(), graphic) - order.begin();
    };
    EXPECT_LT(at(hud), at(blur));
    EXPECT_LT(at(blur), at(levelWindow));
    EXPECT_LT(at(blur), at(dialog));
}

TEST_F(UIGameCanvasTest, TheToastChangesNothingAndTheLastHidingWindowBringsTheHudBack) {
    Build();
    // The toast window asks for both blur and a hidden HUD, so unchanged values prove that the
    // canvas passes it over by its class name and not because of its flags.
    Open(Common(), std::string(ui::FastMessageWindow::ClassName), true, true);
    StepSeconds(0.6f);
    EXPECT_EQ(BlurAlpha(), 0.0f);
    EXPECT_TRUE(Canvas().IsUIVisible());
    Close(Common(), std::string(ui::FastMessageWindow::ClassName));

    // Shop brings the blur and hides the HUD. The pause window sits in the other manager and asks
    // for no blur, which does not take away the blur that is already there.
    Open(Common(), "Shop", true, true);
    Open(Level(), "PauseWindow", false, true);  // the HUD is hidden already: no change
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(BlurAlpha(), 1.0f);
    EXPECT_TRUE(Canvas().BlurCanvasGroup()->blocksRaycasts());
    // One window that hides the HUD is still open in the other manager, so both managers count.
    // The blur stays although Shop, which asked for it, has gone.
    Close(Common(), "Shop");
    StepSeconds(0.6f);
    EXPECT_FALSE(Canvas().IsUIVisible()) << "the pause window still hides the HUD";
    EXPECT_FLOAT_EQ(BlurAlpha(), 1.0f);
    // With the last such window closed, the HUD returns and the blur goes with it, including its
    // hold on pointers.
    Close(Level(), "PauseWindow");
    StepSeconds(0.6f);
    EXPECT_TRUE(Canvas().IsUIVisible());
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(BlurAlpha(), 0.0f);
    EXPECT_FALSE(Canvas().BlurCanvasGroup()->blocksRaycasts());
}

TEST_F(UIGameCanvasTest, PanelsSlideOutByTheirSizeAndBackAndASecondToggleIsIgnored) {
    Build();
    auto* gameRect = Canvas().GetGamePlayPanel()->gameObject().GetComponent<platform::ui::RectTransform>();
    auto* bonusRect = Canvas().GetBonusPanel()->gameObject().GetComponent<platform::ui::RectTransform>();
    auto* serviceRect = Canvas().GetServicePanel()->gameObject().GetComponent<platform::ui::RectTransform>();
    // Sizes in layout units: the canvas scaler makes a unit less than a pixel here.
    const auto gamePlay = gameRect->rect();
    const auto bonus = bonusRect->rect();
    const auto service = serviceRect->rect();
    // The resting positions are taken before the first slide, because every later expectation is
    // an offset from them.
    const auto game0 = gameRect->anchoredPosition();
    const auto bonus0 = bonusRect->anchoredPosition();
    const auto service0 = serviceRect->anchoredPosition();

    Canvas().ToggleUI(false, true);
    Step(1);
    // The first slide is one frame old here. If this call started another from the moved position,
    // the panel would end more than its own size away.
    Canvas().ToggleUI(false, true);  // no second slide
    StepSeconds(1.1f);
    // Each panel leaves by its own edge: game play upwards by its height, bonus to the left by its
    // width, service downwards by its height.
    EXPECT_NEAR(gameRect->anchoredPosition().y, game0.y + gamePlay.height, 1e-3f);
    EXPECT_NEAR(bonusRect->anchoredPosition().x, bonus0.x - bonus.width, 1e-3f);
    EXPECT_NEAR(serviceRect->anchoredPosition().y, service0.y - service.height, 1e-3f);

    // Shown again, then hidden at once half-way: the slide back stops there.
    Canvas().ToggleUI(true, true);
    StepSeconds(0.5f);
    // Half a second into the slide back the panel is still more than a unit from its resting
    // place, so there is a running slide to interrupt.
    EXPECT_GT(gameRect->anchoredPosition().y, game0.y + 1.0f);
    // Called on the panel itself with animation off, so it must be at the hidden position before
    // another frame runs.
    Canvas().GetGamePlayPanel()->SetVisibility(false, false);
    EXPECT_NEAR(gameRect->anchoredPosition().y, game0.y + gamePlay.height, 1e-3f);
    // A slide that was still alive would pull the panel back towards its resting place during this
    // second.
    StepSeconds(1.0f);
    EXPECT_NEAR(gameRect->anchoredPosition().y, game0.y + gamePlay.height, 1e-3f)
        << "the interrupted slide no longer moves it";
}

TEST_F(UIGameCanvasTest, APanelWithoutARectangleSlidesTwoHundredUnitsWithItsDesignersEase) {
    Build();
    // The object has no RectTransform, so the slide moves the local position and has no width to
    // take its distance from. It falls back to kSizeWithoutRect.
    platform::engine::SceneObject& object = container->InstantiatePrefab(platform::engine::Template::Parse(
        R"({"objects": [{"name": "bonus", "components": [{"type": "BonusPanel", "_visibilityChangeEase": "InExpo"}]}]})",
        "test"));
    auto& panel = *object.GetComponent<ui::BonusPanel>();
    // This panel is made after the container was built, so the case initializes it itself before
    // the first slide.
    panel.Initialize();
    panel.SetVisibility(false, true);
    StepSeconds(0.5f);
    // InExpo has covered about 3% of the way at half time (linear: 50%).
    EXPECT_GT(object.transform().localPosition().x, -20.0f);
    EXPECT_LT(object.transform().localPosition().x, 0.0f);
    StepSeconds(0.6f);
    // The slide takes 1 second and 1.1 have passed. It goes to the left, hence the minus sign.
    EXPECT_NEAR(object.transform().localPosition().x, -ui::HudPanelSlide::kSizeWithoutRect, 1e-3f);

    // The ease alone shapes the slide: the default, linear, is half-way at half time.
    platform::engine::SceneObject& plain = container->InstantiatePrefab(platform::engine::Template::Parse(
        R"({"objects": [{"name": "bonus", "components": [{"type": "BonusPanel"}]}]})", "test"));
    auto& linear = *plain.GetComponent<ui::BonusPanel>();
    linear.Initialize();
    linear.SetVisibility(false, true);
    StepSeconds(0.5f);
    // The slide covers 200 units in a second, so the tolerance of 2 units allows about a hundredth
    // of a second of frame rounding.
    EXPECT_NEAR(plain.transform().localPosition().x, -ui::HudPanelSlide::kSizeWithoutRect / 2, 2.0f);
}

TEST_F(UIGameCanvasTest, TheCanvasSizeAndScaleAreTheScalersLayout) {
    // Set before Build, so the canvas is created on a screen of this size.
    host().SetScreenSize(1080, 2340);
    Build();
    // Matched to the 1920 reference height: 2340 / 1920 pixels per unit.
    const auto size = Canvas().GetCanvasSize();
    EXPECT_NEAR(size.x, 886.15f, 0.01f);
    EXPECT_NEAR(size.y, 1920.0f, 1e-3f);
    EXPECT_EQ(Canvas().GetCanvasScale(), platform::engine::Vector2(1.21875f, 1.21875f));
    // The size is the rectangle the children are laid out in: the whole screen.
    const auto screen = platform::ui::RectTransform::ScreenRectOf(Canvas().gameObject());
    ASSERT_TRUE(screen.has_value());
    // The screen rectangle is in pixels, and dividing by the scale brings it back to units.
    // Together the two checks tie the reported size to the layout actually used.
    EXPECT_NEAR(screen->width / Canvas().GetCanvasScale().x, size.x, 1e-3f);
    EXPECT_NEAR(screen->height / Canvas().GetCanvasScale().y, size.y, 1e-3f);
    // Matched to the width instead, the canvas is the reference width wide.
    auto& scaler = *Canvas().gameObject().GetComponent<platform::ui::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.0f);
    const float width = scaler.referenceResolution().x;
    EXPECT_NEAR(Canvas().GetCanvasSize().x, width, 1e-3f);
    // The scale is now 1080 / width, so the 2340 pixels of height come to 2340 * width / 1080
    // units. The tolerance is wider because the number is larger.
    EXPECT_NEAR(Canvas().GetCanvasSize().y, 2340.0f * width / 1080.0f, 1e-2f);
    EXPECT_NEAR(Canvas().GetCanvasScale().x, 1080.0f / width, 1e-5f);
}

TEST_F(UIGameCanvasTest, TheDeveloperSwitchOnlyFadesTheCanvas) {
    Build();
    // The HUD turns invisible through the alpha alone. It still takes touches and still counts as
    // visible, so the show and hide logic of the windows is not disturbed.
    Canvas().OnDevHideUI(true);
    EXPECT_EQ(Canvas().DevCanvasGroup()->alpha(), 0.0f);
    EXPECT_TRUE(Canvas().DevCanvasGroup()->blocksRaycasts());
    EXPECT_TRUE(Canvas().IsUIVisible());
    Canvas().OnDevHideUI(false);
    EXPECT_EQ(Canvas().DevCanvasGroup()->alpha(), 1.0f);
}

TEST_F(UIGameCanvasTest, TheFullScreenFadeRestartsFromTheEndAndFreezesWhilePaused) {
    Build();
    platform::engine::SceneObject& fade = *Canvas().GetChildTransform("FullScreenFade");
    auto& group = *fade.GetComponent<platform::ui::CanvasGroup>();
    auto& image = *fade.GetComponent<platform::ui::Image>();
    container->Bus().Fire(ui::GameCanvasFullScreenFadeEffectSignal{"flash_a", 1.0f, 1.0f, 1.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(image.sprite(), "flash_a");
    // The bounds are loose on purpose: they show only that the fade is under way, at neither end,
    // without fixing its curve.
    EXPECT_GT(group.alpha(), 0.1f);
    EXPECT_LT(group.alpha(), 0.9f);

    // The second ends the first at its end (alpha 0) and fades in from there.
    container->Bus().Fire(ui::GameCanvasFullScreenFadeEffectSignal{"flash_b", 1.0f, 0.0f, 1.0f});
    // Read with no frame in between, so both the end of the first fade and the new sprite must be
    // in place by the time Fire returns.
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(image.sprite(), "flash_b");
    StepSeconds(0.5f);
    // Half a second in, the alpha is kept to compare with. The later comparison is exact because a
    // frozen fade must not be touched at all, even by rounding.
    const float midway = group.alpha();
    container->Bus().Fire(app::GamePauseChangedSignal{true});
    StepSeconds(1.0f);
    EXPECT_EQ(group.alpha(), midway);
    container->Bus().Fire(app::GamePauseChangedSignal{false});
    // The fade picks up where it stopped and runs to its end, which leaves the image transparent.
    StepSeconds(2.0f);
    EXPECT_EQ(group.alpha(), 0.0f);
}

// A content folder of its own with a canvas template that lacks the bonus panel.
class BrokenCanvasContent {
protected:
    // The files are written in the constructor of a base class so that they exist before the
    // members of a derived fixture are created. Each ofstream is a temporary that is flushed and
    // closed at the end of its statement, so the file is complete before anything reads it.
    BrokenCanvasContent() {
        std::filesystem::create_directories(content.path() / "prefabs");
        std::filesystem::create_directories(content.path() / "settings");
        std::ofstream(content.path() / "prefabs" / "Canvas.json") << R"({"objects": [{"name": "GameCanvas",
            "components": [{"type": "Canvas"}, {"type": "UIGameCanvas"}],
            "children": [{"name": "UI2022", "children": [{"name": "UI", "children": [
              {"name": "gameplay_panel", "components": [{"type": "GamePlayPanel"}],
               "children": [{"name": "pause", "components": [{"type": "GamePlayPausePanel"}]}]},
              {"name": "service_panel", "components": [{"type": "ServicePanel"}]}]}]},
              {"name": "ErrorSignal"}]}]})";
        // One item template serves for both item prefabs named in the settings, so the bonus panel
        // stays the only thing the installer cannot find.
        std::ofstream(content.path() / "prefabs" / "Item.json")
            << R"({"objects": [{"name": "Item", "components": [{"type": "GamePlayPanelItem"}]}]})";
        std::ofstream(content.path() / "settings" / "UIGameCanvasInstaller.json")
            << R"({"GameCanvasPrefab": "Canvas", "GamePlayPanelItemPrefab": "Item", "BonusPanelItemPrefab": "Item"})";
    }
    test_support::TempDir content;
};

// Bases are constructed before members, so the content folder is filled before harness opens it.
// Destruction runs the other way, and the harness is gone before the folder is.
class UIGameCanvasTemplateTest : public ::testing::Test, protected BrokenCanvasContent {
protected:
    UIGameCanvasTemplateTest() : harness(content.path()) {
        platform::ui::RegisterComponents(harness.host().Components());
        ui::RegisterHudComponents(harness.host().Components());
    }
    test_support::HostHarness harness;
};

TEST_F(UIGameCanvasTemplateTest, ATemplateWithoutAPanelFailsTheContextNamingThePath) {
    // Declared before the container, which binds its two window managers as instances, so the
    // container is destroyed first.
    test_support::StandaloneWindows windows;
    DiContainer c;
    c.DeclareSignal<ui::WindowShowSignal>();
    c.DeclareSignal<ui::WindowHideSignal>();
    c.DeclareSignal<app::GamePauseChangedSignal>();
    c.Bind<ui::WindowManager>().FromInstance(windows.common);
    c.Bind<ui::GameWindowManager>().FromInstance(windows.level);
    c.Install<ui::UIGameCanvasInstaller>();
    try {
        c.Build();
        // FAIL returns from the case and throws nothing, so the catch below does not receive it.
        // Install stands outside the try, since the error is expected from Build.
        FAIL() << "the context built without a bonus panel";
    } catch (const std::exception& error) {
        // Only the path is looked for, so the rest of the wording may change. The full message is
        // printed if the path is not in it.
        EXPECT_NE(std::string(error.what()).find("UI2022/UI/bonus_panel"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace ui_test
