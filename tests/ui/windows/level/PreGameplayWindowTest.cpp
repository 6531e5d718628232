// The pre-gameplay layer from its shipped template in a level scene: inert
// until shown, input and visibility switched at once, never closed by the
// back key or the close rules, and no blur or hidden HUD.
#include "app/input/InputSignals.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/support/Paths.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/PreGameplayWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Shows the layer through the level's manager in a scene under an otherwise bare project, and
// reads its visibility from the canvas group.
class PreGameplayWindowTest : public WindowFixture {
protected:
    PreGameplayWindowTest() {
        // Set before the scene is built, since the layer's shipped template is loaded while the
        // scene's bindings are made.
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        BuildProject();
        BuildScene([](DiContainer& c) {
            c.Bind<ui::PreGameplayWindow>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/PreGameplayWindow"))
                .AsSingle()
                .NonLazy();
        });
    }
    ui::PreGameplayWindow& Layer() { return scene->Resolve<ui::PreGameplayWindow>(); }
    platform::ui::CanvasGroup& Group() { return *Layer().GetComponent<platform::ui::CanvasGroup>(); }
};

TEST_F(PreGameplayWindowTest, InertUntilShownThenSwitchedAtOnce) {
    // The object starts active, so its alpha of 0 and the two input flags are what keep it from
    // being seen or touched.
    EXPECT_TRUE(Layer().gameObject().activeSelf()) << "active until the first hide";
    EXPECT_EQ(Group().alpha(), 0.0f);
    EXPECT_FALSE(Group().interactable());
    EXPECT_FALSE(Group().blocksRaycasts());
    EXPECT_FALSE(Layer().IsShowing());

    gameState.state = save::GameState::PreGameplay;
    // No frame is stepped between the show and the checks: a layer that faded in would still be
    // below alpha 1 here.
    Level().Show<ui::PreGameplayWindow>();
    EXPECT_TRUE(Layer().IsShowing());
    EXPECT_EQ(Group().alpha(), 1.0f);
    EXPECT_TRUE(Group().blocksRaycasts());
    EXPECT_FALSE(Layer().IsBlurOnShow());
    EXPECT_FALSE(Layer().IsHideGamePlayUIOnShow());
    EXPECT_FALSE(Layer().IsHideMenuUIOnShow());

    // The back key is refused and the last opened window is null while the layer is showing, so it
    // cannot stand in the way of closing other windows.
    EXPECT_FALSE(Level().OnBackButton(Layer()));
    EXPECT_EQ(Level().GetLastOpenedWindow(), nullptr) << "never the one to close";

    // Again checked without a frame. Unlike at the start, the object itself is now switched off as
    // well.
    Level().Hide<ui::PreGameplayWindow>();
    EXPECT_FALSE(Layer().IsShowing());
    EXPECT_FALSE(Layer().gameObject().activeSelf());
    EXPECT_EQ(Group().alpha(), 0.0f);
}

}  // namespace
}  // namespace ui_test
