// The level loading screen from its template: the skin of the shown type,
// the next hint at each show, a required WindowParams, and that it stays up
// through the managers' scene-unload sweep.
#include "app/scenes/SceneManager.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/LoadingLevelWindow.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace ui_test {
namespace {

using Loading = ui::LoadingLevelWindow;

// Counts its calls from 1, so the text on the window shows how many hints were taken: a show that
// took two, or none, would break the "hint 1", "hint 2" sequence the test expects.
class CountingHints final : public ui::IHintManager {
public:
    std::string GetNextHint() override { return "hint " + std::to_string(++_count); }

private:
    int _count = 0;
};

class LoadingLevelWindowTest : public WindowFixture {
protected:
    // The prefab names its components by type string, so both registrations come before the
    // project that creates the window from it.
    LoadingLevelWindowTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        // Paths in the component's fields start at the root object, as in "Loading/Hint", while
        // the tests' Find calls start below it, with "Hint".
        WriteContent("prefabs/Loading.json", R"({"objects": [{"name": "Loading",
          "components": [{"type": "LoadingLevelWindow", "_closeButtonExists": false, "_canBeClosed": false,
            "_textHint": "Loading/Hint",
            "_windowDescriptions": [{"WindowType": "Simple", "Content": "Loading/Simple"},
                                    {"WindowType": "Challenge", "Content": "Loading/Challenge"}]}],
          "children": [{"name": "Hint", "components": [{"type": "Text"}]},
                       {"name": "Simple"}, {"name": "Challenge"}]}]})");
        BuildProject([this](DiContainer& c) {
            c.Bind<ui::IHintManager>().FromInstance(hints);
            c.Bind<Loading, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("Loading"))
                .AsSingle()
                .NonLazy();
            // A plain window beside the loading one, there for the unload sweep to hide.
            BindWindow<CommonWindow>(c, "Dialog");
        });
    }
    Loading& Window() { return project->Resolve<Loading>(); }
    bool Active(const char* child) { return Window().gameObject().Find(child)->activeSelf(); }
    std::string Hint() { return Window().gameObject().Find("Hint")->GetComponent<platform::ui::Text>()->text(); }

    CountingHints hints;
};

TEST_F(LoadingLevelWindowTest, ShowsTheSkinOfItsTypeAndTheNextHint) {
    Common().Show<Loading>({Loading::WindowParams{Loading::EWindowType::Challenge}});
    EXPECT_FALSE(Active("Simple"));
    EXPECT_TRUE(Active("Challenge"));
    EXPECT_EQ(Hint(), "hint 1");
    Common().Hide<Loading>();
    // Gives the hide 30 frames to finish before the same window is shown again.
    Step(30);
    Common().Show<Loading>({Loading::WindowParams{Loading::EWindowType::Simple}});
    EXPECT_TRUE(Active("Simple"));
    EXPECT_FALSE(Active("Challenge"));
    EXPECT_EQ(Hint(), "hint 2");
}

TEST_F(LoadingLevelWindowTest, WithoutItsParamsTheShowFailsAndNothingIsOpened) {
    // The two failures differ: a first argument of another type fails the any cast, an empty
    // argument list fails the element access.
    EXPECT_THROW(Common().Show<Loading>({std::string("no params")}), std::bad_any_cast);
    EXPECT_THROW(Common().Show<Loading>(), std::out_of_range);
    // After both throws nothing may be left behind: no showing window, no last opened window and
    // no pause, so the parameters have to be read before the show changes any state.
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(LoadingLevelWindowTest, ItOutlastsTheSceneUnloadSweepThatHidesTheRest) {
    Common().Show<Loading>({Loading::WindowParams{}});
    Common().Show<CommonWindow>();
    project->Bus().Fire(app::SceneUnloadSignal{});
    Step(30);
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_FALSE(project->Resolve<CommonWindow>().IsShowing());
    // The loading window still shows here, so a null last opened window does not mean that the
    // screen is empty.
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
}

}  // namespace
}  // namespace ui_test
