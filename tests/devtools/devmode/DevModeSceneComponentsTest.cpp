// Developer mode as the project installer binds it, with the two scene
// components injected by the container: a developer-only object follows
// the flag, a switcher's check box shows it and switches it, a hidden
// switcher, and an object destroyed before a change.
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DevModeManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/controls/UICheckbox.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::engine::SceneObject;

// Checks that scene objects follow developer mode when the project installer sets it up and the
// container injects their components. Two small templates supply a switcher with a check box and a
// developer-only object. A click on the switcher or a signal on the project bus changes the
// manager's flag, and the objects react to that. The project must be built before an object is
// made, because making one injects it from the container.
constexpr const char* kDevModeSceneSwitcher = R"({"objects": [{"name": "Switcher",
    "components": [{"type": "RectTransform"}, {"type": "Button"},
                   {"type": "UICheckbox", "_checkMark": "Switcher/Check"}, {"type": "DevModeSwitcher", "_toggle": "Switcher"}],
    "children": [{"name": "Check", "components": [{"type": "RectTransform"}]}]}]})";
constexpr const char* kDevModeSceneDevOnly = R"({"objects": [{"name": "DevOnly", "components": [{"type": "DevModeComponent"}]}]})";

// Owns the project container and the values it binds by instance. A test may change the version,
// but has to do so before BuildProject.
class DevModeSceneComponentsTest : public test_support::HostFixture {
protected:
    // The component types are registered first, so that the type names in the templates can be
    // turned into components.
    DevModeSceneComponentsTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
    }
    void BuildProject(bool showSwitcher) {
        container = std::make_unique<platform::di::DiContainer>();
        container->DeclareSignal<app::InputUIBlockedSignal>();
        container->DeclareSignal<app::InputUIUnblockedSignal>();
        container->Bind<core::LogSystem>().FromInstance(logSystem);
        container->Bind<core::GameVersion>().FromInstance(version);
        devtools::DevModeManagerInstallerSettings settings;
        settings.ShowDevModeSwitcher = showSwitcher;
        container->Install<devtools::DevModeManagerInstaller>(settings);
        container->Build();
    }
    // Instantiates the template, then injects it; the tests step a frame afterwards before they
    // look at the components.
    SceneObject& Make(const char* document) {
        SceneObject& root = platform::engine::Object::Instantiate(platform::engine::Template::Parse(document, "devmode"));
        container->InjectGameObject(root);
        return root;
    }
    // The container goes before the scenes, and is skipped if it was never built or is already
    // disposed.
    void TearDown() override {
        if (container && !container->IsDisposed()) container->Dispose();
        DestroyScenes();
    }
    devtools::DevModeManager& Manager() { return container->Resolve<devtools::DevModeManager>(); }
    // Invokes the button's event directly, so no pointer position or raycast is involved.
    static void Click(SceneObject& switcher) { switcher.GetComponent<platform::ui::Button>()->onClick().Invoke(); }

    // Declared before the log system, which takes it in its constructor. The container is declared
    // last and so is destroyed first, while the instances bound into it still exist.
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem{core::GameVersion{"1.0.0.1", core::GameVersionType::QA}, core::ELogType::Trace,
                              core::ELogType::Info, logHandler};
    core::GameVersion version{"1.0.0.1", core::GameVersionType::QA};
    std::unique_ptr<platform::di::DiContainer> container;
};

TEST_F(DevModeSceneComponentsTest, TheSwitcherAndTheDeveloperObjectsFollowTheInstalledFlag) {
    BuildProject(true);
    ASSERT_TRUE(Manager().DevModeFlag) << "a QA build starts on";
    SceneObject& devOnly = Make(kDevModeSceneDevOnly);
    SceneObject& switcher = Make(kDevModeSceneSwitcher);
    Step();
    EXPECT_TRUE(devOnly.activeSelf());
    EXPECT_TRUE(switcher.GetComponent<ui::UICheckbox>()->IsChecked()) << "the box shows the flag";

    // The flag starts on, so the first click turns it off and the second turns it on again; the
    // developer object changes within the click, with no frame between.
    Click(switcher);
    EXPECT_FALSE(Manager().DevModeFlag) << "the click went through the project bus";
    EXPECT_FALSE(devOnly.activeSelf());
    Click(switcher);
    EXPECT_TRUE(Manager().DevModeFlag);
    EXPECT_TRUE(devOnly.activeSelf());

    platform::engine::Object::Destroy(&devOnly);
    // Lets the destruction finish before the signal is fired, so the change reaches the bus with
    // the object gone.
    Step();
    container->Bus().Fire(devtools::DevModeChangedSignal{false});
    EXPECT_FALSE(Manager().DevModeFlag) << "a destroyed developer object is left alone";
}

TEST_F(DevModeSceneComponentsTest, AHiddenSwitcherAndAnObjectBornWhileTheModeIsOff) {
    // Set before the project is built, so that the manager starts with the flag off.
    version.VersionType = core::GameVersionType::Prod;
    BuildProject(false);
    ASSERT_FALSE(Manager().DevModeFlag);
    SceneObject& switcher = Make(kDevModeSceneSwitcher);
    SceneObject& devOnly = Make(kDevModeSceneDevOnly);
    Step();
    EXPECT_FALSE(switcher.activeSelf()) << "switchers are not shown";
    EXPECT_FALSE(devOnly.activeSelf());
    // The object is inactive by now but must still hear the signal, or it could never be switched
    // back on.
    container->Bus().Fire(devtools::DevModeChangedSignal{true});
    EXPECT_TRUE(devOnly.activeSelf());
}

}  // namespace
