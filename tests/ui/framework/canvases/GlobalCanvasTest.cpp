// The global overlay canvas from its shipped template, the menu's canvas and
// the spotlight overlay, through frames of the headless host.

#include "devtools/DevModeChangedSignal.h"
#include "devtools/diagnostics/ProfilerManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/framework/canvases/CircleFadeUppergroundInstaller.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/hud/HudComponents.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/hud/panels/UIFpsCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ui_test {
namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// Builds the project container with the global canvas and, when a case needs the spotlight, a menu
// container that is its child, then checks both against real scene objects. Control runs from the
// installers through signals fired on the project bus to the frames stepped by the fixture, and
// the expectations read the resulting scene state. The menu container holds a pointer to the
// project one, so the project is built first and torn down last. The scenes are destroyed after
// both containers, so disposal still finds its objects alive.
class GlobalCanvasTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
    }
    void TearDown() override {
        // A case that failed early or never built a menu leaves these pointers null, hence the
        // checks. Dispose runs before reset so that the parent is still whole while the child lets
        // go of what it took from it.
        if (menu) menu->Dispose();
        menu.reset();
        if (project) project->Dispose();
        project.reset();
        DestroyScenes();
    }
    DiContainer& BuildProject() {
        project = std::make_unique<DiContainer>();
        // Declared by hand because the cases fire this signal themselves, and declared before
        // Build so that it is there for whatever subscribes while the container is being built.
        project->DeclareSignal<devtools::DevModeChangedSignal>();
        project->Install<devtools::ProfilerManagerInstaller>();
        project->Install<ui::UIGlobalCanvasInstaller>();
        project->Build();
        return *project;
    }
    // A menu scene: its canvas and a chest the spotlight follows.
    DiContainer& BuildMenu() {
        // A case may build the project first to look at it, and then the same one is reused.
        // Building a second would replace the parent and leave earlier references dangling.
        if (!project) BuildProject();
        // The scene goes in before the installers run: they are given no canvas, and the
        // UISubCanvas resolved later is the one on this MenuCanvas, which is how a case finds the
        // Chest below it.
        platform::engine::Object::Instantiate(platform::engine::Template::Parse(R"({"objects": [{"name": "MenuCanvas",
            "components": [{"type": "Canvas"}, {"type": "UISubCanvas"}],
            "children": [{"name": "Chest", "components": [{"type": "RectTransform", "anchoredPosition": [120, -40]}]}]}]})",
                                                                              "menu"));
        menu = std::make_unique<DiContainer>(project.get());
        menu->Install<ui::UISubCanvasInstaller>();
        menu->Install<ui::CircleFadeUppergroundInstaller>();
        menu->Build();
        return *menu;
    }
    ui::CircleFadeUpperground& Spotlight() { return menu->Resolve<ui::CircleFadeUpperground>(); }

    std::unique_ptr<DiContainer> project;
    // Declared after project, so even without TearDown the child container would be destroyed
    // before its parent.
    std::unique_ptr<DiContainer> menu;
};

TEST_F(GlobalCanvasTest, TheTemplateHoldsEveryPathTheInstallersFindAndTheHiddenFrameRateCounter) {
    ui::UIGlobalCanvas& canvas = BuildProject().Resolve<ui::UIGlobalCanvas>();
    // These are paths from the canvas object downwards, so renaming or moving any object along one
    // of them in the template breaks the lookup. The path is streamed into the failure, and the
    // loop goes on to report every missing one.
    for (const char* path :
         {"UI2022/Windows/Common", "UI2022/Windows/Generic", "UI2022/Load", "UI2022/Windows/PremiumMarket",
          "UI2022/Pools/MainMenu", "UI2022/Pools/LifeStorage", "UI2022/Pools/DevMenu", "UI2022/Pools/Inbox/Message",
          "UI2022/Pools/PremiumMarket/Items", "UI2022/Pools/PremiumMarket/Sales", "UI2022/Pools/PremiumMarket/Packs",
          "UI2022/Pools/HomeScreen", "UI2022/Pools/GamePlayPanel", "UI2022/Pools/BonusPanel", "Windows", "Transitions",
          "UI2022/Pools/FX/DroppableItems", "FXWinItems", "FXWinStar", "FXChest"}) {
        EXPECT_NE(canvas.gameObject().Find(path), nullptr) << path;
    }
    // Resolving through the interface must reach the same canvas, so the addresses of the objects
    // are compared and not just their names.
    EXPECT_EQ(&project->Resolve<app::IUIGlobalCanvas>().GetTransitions(), canvas.gameObject().Find("Transitions"));
    EXPECT_EQ(canvas.GetComponent<platform::ui::Canvas>()->renderMode(), platform::ui::RenderMode::ScreenSpaceOverlay);
    ui::UIFpsCounter& counter = project->Resolve<ui::UIFpsCounter>();
    EXPECT_TRUE(counter.gameObject().IsChildOf(canvas.gameObject()));
    EXPECT_FALSE(counter.gameObject().activeSelf());
    project->Bus().Fire(devtools::DevModeChangedSignal{true});
    EXPECT_TRUE(counter.gameObject().activeSelf());
    StepSeconds(0.6f);
    // rfind with start position 0 can match only at index 0, so a result of 0 means the text
    // begins with the prefix. The number after it depends on the frames and is left unchecked.
    EXPECT_EQ(counter.FpsText()->text().rfind("Fps: ", 0), 0u) << "the profiler ticks with the project";
    // Its lines are a column from its top left corner (10 in, 5 down, 4
    // apart, in canvas units), and the counter is as tall as the column.
    const float unit = canvas.GetCanvasScale().y;
    // Screen rectangles are in pixels while the layout is in canvas units, so each distance below
    // is multiplied by unit.
    const auto frame = platform::ui::RectTransform::ScreenRectOf(counter.gameObject());
    ASSERT_TRUE(frame.has_value());
    // Three lines of 36 units with two gaps of 4 below a margin of 5 make 5 + 108 + 8 = 121 units.
    // There is no margin under the last line.
    EXPECT_NEAR(frame->height, (5.0f + 3 * 36.0f + 2 * 4.0f) * unit, 1e-3f);
    // The y axis points up, so the top edge is y plus height. The expected line tops lie 5, 45 and
    // 85 units below it, and the last line ends at 121, the bottom of the frame.
    float top = frame->y + frame->height - 5.0f * unit;
    for (const platform::ui::Text* line : {counter.FpsText(), counter.TimeText(), counter.MemoryText()}) {
        const auto rect = platform::ui::RectTransform::ScreenRectOf(line->gameObject());
        ASSERT_TRUE(rect.has_value());
        EXPECT_NEAR(rect->x, frame->x + 10.0f * unit, 1e-3f);
        EXPECT_NEAR(rect->y + rect->height, top, 1e-3f);
        top = rect->y - 4.0f * unit;
    }
}

// The windows are laid out for the reference height, whatever the screen:
// the width follows its aspect.
TEST_F(GlobalCanvasTest, TheCanvasIsTheReferenceHeightTallOnEveryScreen) {
    ui::UIGlobalCanvas& canvas = BuildProject().Resolve<ui::UIGlobalCanvas>();
    // The scale is 2340 / 1920 = 1.21875 pixels per unit, so the width is 1080 / 1.21875 = 886.15
    // units. The screen changes after the canvas was built and no frame is stepped, so the size
    // has to be worked out when asked for.
    host().SetScreenSize(1080, 2340);
    EXPECT_NEAR(canvas.GetCanvasSize().x, 886.15f, 0.01f);
    EXPECT_NEAR(canvas.GetCanvasSize().y, 1920.0f, 1e-3f);
    EXPECT_EQ(canvas.GetCanvasScale(), platform::engine::Vector2(1.21875f, 1.21875f));
    // In landscape the scale falls to 1080 / 1920 = 0.5625, and the width grows to 1920 / 0.5625 =
    // 3413.33 units while the height stays.
    host().SetScreenSize(1920, 1080);
    EXPECT_NEAR(canvas.GetCanvasSize().x, 3413.33f, 0.01f);
    EXPECT_NEAR(canvas.GetCanvasSize().y, 1920.0f, 1e-3f);
}

TEST_F(GlobalCanvasTest, AWindowShownRebuildsOnlyTheChildCanvasesActiveAtInjection) {
    ui::UIGlobalCanvas& canvas = BuildProject().Resolve<ui::UIGlobalCanvas>();
    const auto& children = canvas.ChildCanvases();
    ASSERT_FALSE(children.empty());
    // The list holds the canvases below the global one and never the global canvas itself.
    for (const auto& child : children) EXPECT_NE(child.Get(), canvas.GetComponent<platform::ui::Canvas>());
    platform::ui::Canvas* common = canvas.gameObject().Find("UI2022/Windows/Common")->GetComponent<platform::ui::Canvas>();
    EXPECT_NE(std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.Get() == common; }),
              children.end());

    // The object is switched off before it is parented and given its canvas, so it joins the
    // hierarchy without ever being active there. The signal must neither pick it up nor add it to
    // the list.
    SceneObject& late = SceneObject::Create("Late");
    late.SetActive(false);
    late.SetParent(&canvas.gameObject(), false);
    late.AddComponent<platform::ui::Canvas>();
    project->Bus().Fire(ui::CanvasUpdateSignal{});
    EXPECT_TRUE(common->enabled()) << "two flips leave it as it was";
    for (const auto& child : canvas.ChildCanvases()) EXPECT_NE(child.Get(), late.GetComponent<platform::ui::Canvas>());
}

TEST_F(GlobalCanvasTest, TheSpotlightFadesInOnItsTargetFollowsItAndSwallowsTouchesUntilHidden) {
    BuildMenu();
    ui::CircleFadeUpperground& spotlight = Spotlight();
    ui::UISubCanvas& menuCanvas = menu->Resolve<ui::UISubCanvas>();
    EXPECT_TRUE(spotlight.gameObject().IsChildOf(menuCanvas.gameObject()));
    Step(1);
    EXPECT_FALSE(spotlight.gameObject().activeSelf());
    platform::ui::CanvasGroup& images = *spotlight.Images();
    EXPECT_EQ(images.alpha(), 0);
    EXPECT_FALSE(images.blocksRaycasts());

    SceneObject& chest = *menuCanvas.gameObject().Find("Chest");
    // The fade lasts 1 second and ends at alpha 0.5, so the 1.1 seconds stepped below run just
    // past its end.
    spotlight.Show(chest.transform(), 1.0f, 0.5f);
    EXPECT_TRUE(spotlight.IsShowing());
    EXPECT_TRUE(spotlight.gameObject().activeSelf());
    // Touches are blocked as soon as Show returns, while the images are still fading in.
    EXPECT_TRUE(images.blocksRaycasts()) << "touches stop at the overlay";
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(images.alpha(), 0.5f);
    // The spotlight copies the position during a frame, so one step is needed before the two can
    // agree.
    chest.transform().SetPosition({300, 200, 0});
    Step(1);
    EXPECT_EQ(spotlight.transform().position(), chest.transform().position());

    // From here on the chest reference is dangling, which is why the next expectation spells out
    // the last position instead of reading it from the target.
    platform::engine::Object::DestroyImmediate(&chest);
    Step(1);
    EXPECT_EQ(spotlight.transform().position(), (platform::engine::Vector3{300, 200, 0})) << "stays where it was";

    spotlight.Hide(0.1f);
    // Hide only starts the fade. The object stays active and showing until the 0.1 seconds are
    // over, and only then is it switched off and touches let through.
    EXPECT_TRUE(spotlight.IsShowing()) << "until the fade ends";
    StepSeconds(0.2f);
    EXPECT_FALSE(spotlight.IsShowing());
    EXPECT_FALSE(spotlight.gameObject().activeSelf());
    EXPECT_FALSE(images.blocksRaycasts());
    EXPECT_EQ(images.alpha(), 0);
}

TEST_F(GlobalCanvasTest, HidingASpotlightThatIsNotShowingOnlyFadesNothingAway) {
    BuildMenu();
    ui::CircleFadeUpperground& spotlight = Spotlight();
    Step(1);
    // With no Show before it, the fade starts and ends at alpha 0. Its end must still leave the
    // object inactive and not wake it.
    spotlight.Hide(0.1f);
    StepSeconds(0.2f);
    EXPECT_FALSE(spotlight.IsShowing());
    EXPECT_FALSE(spotlight.gameObject().activeSelf());
    EXPECT_EQ(spotlight.Images()->alpha(), 0);
}

}  // namespace
}  // namespace ui_test
