// The scene window managers on real scene loads: each announces itself as its
// scene's context starts and none as it ends, the mirrors follow, and a
// project-wide window finds the loaded scenes' managers by their context
// objects and lets go of one whose scene has gone.
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/menu/tabs/TabsManager.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using platform::di::Installer;
using platform::engine::Scenes;

// Builds a real project context and two kinds of scene context, then checks which window manager
// the project side can reach after each load. Scene files name their installers by string, so
// those names must match the ones registered before the project context is created. A test loads a
// scene, steps, and only then looks into that scene's container. The game state is a static shared
// by the tests in this process, so the fixture's constructor sets it back to Gameplay.
FixedGameState& ProjectState() {
    static FixedGameState state;
    return state;
}

// Holds what has to outlive a scene: the signals, the pause manager, the common window manager and
// both mirrors. Because the mirrors live in the project container, the same two objects can be
// asked before, during and after a level or menu.
class WindowsProjectInstaller final : public Installer {
public:
    void InstallBindings() override {
        DiContainer& c = Container();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::SceneUnloadSignal>();
        c.DeclareSignal<app::SceneLoadedSignal>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<app::LocalizationChangedSignal>();
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::GameWindowRegisterSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        // Installers are registered by type, with no arguments, so the state reaches this one
        // through a static function and not through a fixture member.
        c.Bind<app::IGameStateSource>().FromInstance(ProjectState());
        c.Bind<app::GamePauseManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        WindowFixture::BindWindow<CommonWindow>(c, "Briefing", false, true);
    }
};

// Binds no ui::WindowManager, so a request for that type from the level's container is answered by
// the project's binding.
class LevelWindowsInstaller final : public Installer {
public:
    void InstallBindings() override {
        Container().BindInterfacesAndSelfTo<ui::GameWindowManager>().AsSingle();
        WindowFixture::BindWindow<LevelWindow>(Container(), "Pause");
    }
};

class MenuWindowsInstaller final : public Installer {
public:
    void InstallBindings() override {
        Container().BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        Container().BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
    }
};

class SceneWindowManagersTest : public WindowFixture {
protected:
    SceneWindowManagersTest() {
        ProjectState().state = save::GameState::Gameplay;
        WriteContent("scenes/level.json", R"({"objects": [
            {"name": "GameSceneContext", "components": [{"type": "SceneContext", "installers": ["LevelWindowsInstaller"]}]}]})");
        WriteContent("scenes/menu.json", R"({"objects": [
            {"name": "MenuSceneContext", "components": [{"type": "SceneContext", "installers": ["MenuWindowsInstaller"]}]}]})");
        // This scene has an object but no SceneContext. Loading it ends the menu's context without
        // starting another, which is how a test gets to a point where neither kind of manager
        // exists.
        WriteContent("scenes/empty.json", R"({"objects": [{"name": "Nothing"}]})");
        platform::di::InstallerRegistry installers;
        installers.Register<WindowsProjectInstaller>("WindowsProjectInstaller");
        installers.Register<LevelWindowsInstaller>("LevelWindowsInstaller");
        installers.Register<MenuWindowsInstaller>("MenuWindowsInstaller");
        // The registry is moved into the context here, so an installer that a scene file names
        // must be registered above this line.
        _project = &platform::di::ProjectContext::Create(host(), std::move(installers), {"WindowsProjectInstaller"});
        Step();
    }
    DiContainer& ProjectContainer() { return _project->Container(); }
    template <class T>
    T& P() { return ProjectContainer().Resolve<T>(); }
    // Looks the context object up by name in the active scene and dereferences each result
    // unchecked. Call it only after LoadScene and a Step, with the name from that scene's file:
    // "GameSceneContext" works while the level is active, not in the menu.
    static DiContainer& SceneContainer(const char* contextObject) {
        return *Scenes::GetActiveScene().FindObject(contextObject)->GetComponent<platform::di::SceneContext>()->Container();
    }
    // Sends the signal by hand on the project's bus. Call it after the Step that starts the new
    // scene, so that its context object can already be found.
    void SceneLoaded() { ProjectContainer().Bus().Fire(app::SceneLoadedSignal{}); }

private:
    // Borrowed from ProjectContext::Create; the fixture never deletes it.
    platform::di::ProjectContext* _project = nullptr;
};

TEST_F(SceneWindowManagersTest, TheMirrorsHoldTheLoadedScenesManagerAndNoneBetweenScenes) {
    EXPECT_EQ(P<ui::GameWindowManagerMirror>().GetManager(), nullptr);
    EXPECT_EQ(P<ui::MenuWindowManagerMirror>().GetManager(), nullptr);

    Scenes::LoadScene("level");
    Step();
    auto& level = SceneContainer("GameSceneContext").Resolve<ui::GameWindowManager>();
    EXPECT_EQ(P<ui::GameWindowManagerMirror>().GetManager(), &level);
    EXPECT_FALSE(level.IsPrimaryManager());
    // Resolving the common manager from the scene still gives the project's.
    EXPECT_EQ(&SceneContainer("GameSceneContext").Resolve<ui::WindowManager>(), &P<ui::WindowManager>());

    // The level's container ends with its scene, so the reference taken above must not be used
    // after this load.
    Scenes::LoadScene("menu");
    Step();
    EXPECT_EQ(P<ui::GameWindowManagerMirror>().GetManager(), nullptr);
    EXPECT_EQ(P<ui::MenuWindowManagerMirror>().GetManager(),
              &SceneContainer("MenuSceneContext").Resolve<ui::MenuWindowManager>());
    Scenes::LoadScene("empty");
    Step();
    EXPECT_EQ(P<ui::MenuWindowManagerMirror>().GetManager(), nullptr);
}

TEST_F(SceneWindowManagersTest, TheCommonManagerAsksTheLoadedLevelThroughItsMirror) {
    Scenes::LoadScene("level");
    Step();
    auto& level = SceneContainer("GameSceneContext").Resolve<ui::GameWindowManager>();
    level.Show<LevelWindow>();
    // The common manager's own list is empty again after the Hide below, yet the game stays
    // paused, because in Gameplay it also asks the level's manager, which still shows LevelWindow.
    // Hiding that one as well lifts the pause.
    P<ui::WindowManager>().Show<CommonWindow>();
    P<ui::WindowManager>().Hide<CommonWindow>();
    EXPECT_TRUE(P<app::GamePauseManager>().IsPaused());
    level.Hide<LevelWindow>();
    EXPECT_FALSE(P<app::GamePauseManager>().IsPaused());
}

TEST_F(SceneWindowManagersTest, AProjectWideWindowFollowsTheLoadedScenesManagers) {
    // The window is bound in the project container, so this one reference stays good across both
    // scene loads.
    auto& briefing = P<CommonWindow>();
    EXPECT_EQ(briefing.CurrentGameWindowManager(), nullptr);

    Scenes::LoadScene("level");
    Step();
    SceneLoaded();
    auto& level = SceneContainer("GameSceneContext").Resolve<ui::GameWindowManager>();
    EXPECT_EQ(briefing.CurrentGameWindowManager(), &level);
    EXPECT_EQ(briefing.CurrentMenuWindowManager(), nullptr);

    // The level has gone: its manager reads as none at once, and stays so
    // after the next scene's signals.
    Scenes::LoadScene("menu");
    Step();
    EXPECT_EQ(briefing.CurrentGameWindowManager(), nullptr);
    SceneLoaded();
    EXPECT_EQ(briefing.CurrentGameWindowManager(), nullptr);
    EXPECT_EQ(briefing.CurrentMenuWindowManager(),
              &SceneContainer("MenuSceneContext").Resolve<ui::MenuWindowManager>());
}

}  // namespace
}  // namespace ui_test
