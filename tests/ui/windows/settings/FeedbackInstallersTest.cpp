// The menu windows' own installers (the feedback windows, the menu tutorial
// window) in a menu context: each window is made at once under the menu
// canvas's "Windows", the canvas is the context's one ICanvas, and a canvas
// without "Windows" is a clear error.
#include "platform/anim/SkeletonGraphic.h"
#include "story/StoryComponents.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowInstaller.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/hud/HudComponents.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/windows/settings/FeedbackInputWindow.h"
#include "ui/windows/settings/FeedbackInputWindowInstaller.h"
#include "ui/windows/settings/FeedbackWindow.h"
#include "ui/windows/settings/FeedbackWindowInstaller.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Fixture that builds the menu scene through the windows' real installers, with a canvas whose
// child name the test chooses. That one name decides whether the installers find a place for their
// windows.
class FeedbackInstallersTest : public SettingsWindowFixture {
protected:
    void BuildMenu(const char* holder, bool menuTutorial = false) {
        // The component types are registered before any template is instantiated, because a
        // template names its components by type and the host must know them by then.
        ui::RegisterHudComponents(host().Components());
        platform::anim::RegisterAnimInterfaceComponents(host().Components());
        story::RegisterStoryComponents(host().Components());
        // The canvas is put into the scene before Build(), so it is already there when
        // UISubCanvasInstaller runs. The holder name is pasted into the JSON as it is and must
        // need no escaping.
        platform::engine::Object::Instantiate(platform::engine::Template::Parse(
            std::string(R"({"objects": [{"name": "MenuCanvas", "components": [{"type": "Canvas"}, {"type": "UISubCanvas"}],
                "children": [{"name": ")") + holder + R"(", "components": [{"type": "RectTransform"}]}]}]})",
            "menu"));
        // The flag is captured by value, and the canvas installer comes first because the window
        // installers place their windows under that canvas.
        Build(std::nullopt, [menuTutorial](DiContainer& c) {
            c.Install<ui::UISubCanvasInstaller>();
            if (menuTutorial) {
                c.Install<story::MenuTutorialWindowInstaller>(platform::engine::Template::Load("ui/windows/MenuTutorialWindow"));
            }
            c.Install<ui::FeedbackWindowInstaller>(platform::engine::Template::Load("ui/windows/FeedbackWindow"));
            c.Install<ui::FeedbackInputWindowInstaller>(platform::engine::Template::Load("ui/windows/FeedbackInputWindow"));
        });
    }
};

TEST_F(FeedbackInstallersTest, BothWindowsSitUnderTheMenuCanvasWhichIsTheContextsCanvas) {
    BuildMenu("Windows");
    auto& canvas = menu->Resolve<ui::UISubCanvas>();
    SceneObject* holder = canvas.gameObject().Find("Windows");
    ASSERT_NE(holder, nullptr);
    // Parents are compared by address, so an object of the same name elsewhere in the scene would
    // not pass.
    EXPECT_EQ(menu->Resolve<ui::FeedbackWindow>().gameObject().transform().parent(), &holder->transform());
    EXPECT_EQ(menu->Resolve<ui::FeedbackInputWindow>().gameObject().transform().parent(), &holder->transform());
    // The cast gives the address of the canvas's ICanvas part, which can differ from that of the
    // whole object. Equal pointers prove that both bindings lead to one instance.
    EXPECT_EQ(&menu->Resolve<ui::ICanvas>(), static_cast<ui::ICanvas*>(&canvas));
    Menu().Show<ui::FeedbackWindow>({ui::FeedbackWindowParams{}});
    Step(30);
    EXPECT_TRUE(menu->Resolve<ui::FeedbackWindow>().IsShowing());
}

TEST_F(FeedbackInstallersTest, TheMenuTutorialWindowSitsUnderTheMenuCanvasToo) {
    BuildMenu("Windows", true);
    auto& canvas = menu->Resolve<ui::UISubCanvas>();
    SceneObject* holder = canvas.gameObject().Find("Windows");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(menu->Resolve<story::MenuTutorialWindow>().gameObject().transform().parent(), &holder->transform());
    // A third window installer must not bring a second ICanvas into the context.
    EXPECT_EQ(&menu->Resolve<ui::ICanvas>(), static_cast<ui::ICanvas*>(&canvas));
}

TEST_F(FeedbackInstallersTest, AMenuCanvasWithoutItsWindowHolderFailsNamingIt) {
    try {
        // "Other" gives a valid canvas that lacks only the expected child. The build has to throw;
        // if it returns, FAIL ends the test.
        BuildMenu("Other");
        FAIL() << "built without \"Windows\"";
    } catch (const std::exception& e) {
        // Only part of the message is compared, so the text around it may change while the canvas
        // and the missing child stay named.
        EXPECT_NE(std::string(e.what()).find("UISubCanvas has no \"Windows\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ui_test
