// The pre-gameplay installer after the HUD canvas's in a level context: the
// layer sits under the canvas's window holder, registered with the level's
// manager, and the canvas stays the context's one ICanvas.
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/canvases/UIGameCanvasInstaller.h"
#include "ui/hud/HudComponents.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/PreGameplayWindow.h"
#include "ui/windows/level/PreGameplayWindowInstaller.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::di::DiContainer;

// Answers PreGameplay at any time, so the managers that ask for the game's state can be built
// without the level's flow.
struct PreGameplayState final : app::IGameStateSource {
    save::GameState GetCurrentState() const override { return save::GameState::PreGameplay; }
};

// Builds a level context by hand in one container with no project container behind it; the test
// fills the container and TearDown takes it apart.
class PreGameplayWindowInstallerTest : public test_support::HostFixture {
protected:
    // Registers the component types before the test body loads templates and installs the canvas
    // and the layer made of them.
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
    }
    void TearDown() override {
        // The container goes first, while the scene objects its instances belong to still exist;
        // the scenes are destroyed after it.
        container.reset();
        DestroyScenes();
    }
    PreGameplayState gameState;
    std::unique_ptr<DiContainer> container;
};

TEST_F(PreGameplayWindowInstallerTest, TheLayerSitsUnderTheHudCanvasWhichStaysTheOneCanvas) {
    container = std::make_unique<DiContainer>();
    DiContainer& c = *container;
    // With no parent container to inherit from, the signals used by the managers, the HUD and the
    // layer are all declared here, before the installers run.
    c.DeclareSignal<ui::WindowShowSignal>();
    c.DeclareSignal<ui::WindowHideSignal>();
    c.DeclareSignal<app::GamePauseChangedSignal>();
    c.DeclareSignal<app::GameStateStartChangeSignalPtr>();
    c.DeclareSignal<level::LevelSettingsInitializedSignal>();
    c.DeclareSignal<level::GoalCreatedSignal>();
    c.DeclareSignal<level::TimeManagerInitializedSignal>();
    c.DeclareSignal<level::AdditionalTimeAddedSignal>();
    c.DeclareSignal<level::ThirtySecondTimeoutSignal>();
    c.DeclareSignal<level::ThirtySecondTimeRestoreSignal>();
    c.Bind<app::IGameStateSource>().FromInstance(gameState);
    c.Bind<app::GamePauseManager>().AsSingle();
    c.Bind<ui::WindowManager>().AsSingle();
    c.Bind<ui::GameWindowManager>().AsSingle();
    // Installed before the layer, whose place is inside this canvas: the layer needs the canvas's
    // window holder as its parent.
    c.Install<ui::UIGameCanvasInstaller>();
    c.Install<ui::PreGameplayWindowInstaller>(platform::engine::Template::Load("ui/windows/PreGameplayWindow"));
    c.Build();

    auto& canvas = c.Resolve<ui::UIGameCanvas>();
    auto& layer = c.Resolve<ui::PreGameplayWindow>();
    // Compares the transforms by address, so the layer must be a direct child of the holder, not
    // merely somewhere below it.
    EXPECT_EQ(layer.transform().parent(), &canvas.GetChildTransform("UI2022/Windows")->transform());
    // The cast brings both sides to the same base, so the addresses can be compared. The count
    // after it would be 2 if the layer's installer bound a canvas as well.
    EXPECT_EQ(&c.Resolve<ui::ICanvas>(), static_cast<ui::ICanvas*>(&canvas));
    EXPECT_EQ(c.ResolveAll<ui::ICanvas>().size(), 1u);
    // Registration comes with the build; the layer has not been shown at this point.
    EXPECT_TRUE(c.Resolve<ui::GameWindowManager>().IsRegistered(layer));
}

}  // namespace
