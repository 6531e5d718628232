// The level-loading state over a real scene manager: a level whose scene
// cannot be found leaves the game in the menu, not in the booster step over
// the menu scene that stood in for it.

#include "app/async/AsyncProcessorInstaller.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/flow/GameSignals.h"
#include "app/flow/LevelFlowSignalsInstaller.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/CountingAdSystem.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/WalletInstall.h"
#include "tests/support/DeviceNetworkTime.h"
#include "core/text/EnumInfo.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/packs/IBundleProvider.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/signals/SubscriptionToken.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/installers/WindowManagerInstaller.h"

#include "app/cameras/CameraComponents.h"
#include "app/cameras/CameraManagerInstaller.h"
#include "app/scenes/LoadingLevelSignals.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneManagerInstaller.h"
#include "ui/framework/canvases/CircleFadeUppergroundInstaller.h"
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/hud/HudComponents.h"
#include "ui/menu/MenuComponents.h"
#include "app/transitions/TransitionManagerInstaller.h"
#include "online/packs/AddressableManager.h"
#include "tests/support/FolderAssetSystem.h"
#include "tests/support/ReadyAddressables.h"
#include "tests/support/ReadyBundleProvider.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/Paths.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using save::GameState;

// What the project context holds beside the scene stack: the profile, the
// states' neighbours, an asset system whose packs hold no level, and the game
// manager.
class FlowInstaller final : public platform::di::Installer {
public:
    // The save manager is kept by reference and the pack folder by value, so the save manager must
    // outlive every container built from this installer. The fixture meets this by owning it as a
    // member and destroying the context in its destructor body.
    FlowInstaller(save::ISaveManager& saves, std::filesystem::path packs) : _saves(saves), _packs(std::move(packs)) {}
    void InstallBindings() override {
        auto& c = Container();
        // Binding the fixture's own object lets a test edit the profile after the container is
        // built, as the test below does with the current level.
        c.Bind<save::ISaveManager>().FromInstance(_saves);
        c.Install<ui::WindowManagerInstaller>();
        c.Install<app::LevelFlowSignalsInstaller>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        test_support::InstallAnalyticsWire(c);
        c.Bind<meta::IAdSystem, test_support::CountingAdSystem>().To<test_support::CountingAdSystem>().AsSingle();
        test_support::InstallFakeBoosters(c);
        test_support::InstallWallet(c);
        c.Bind<online::INetworkTimeManager>().To<test_support::DeviceNetworkTime>().AsSingle();
        c.Bind<online::IBundleProvider>().To<test_support::ReadyBundleProvider>().AsSingle();
        c.DeclareSignal<online::ABTestSettingsChangedSignal>();
        c.DeclareSignal<online::LevelGroupChangedSignal>();
        // The factory captures its own copy of the path, so it can run whenever the asset system
        // is first needed without reaching back into this installer.
        c.Bind<platform::assets::IRemoteAssetSystem>()
            .FromMethod([path = _packs] { return std::make_unique<test_support::FolderAssetSystem>(path); })
            .AsSingle();
        test_support::BindAddressableManager(c);
        c.Install<app::GameManagerInstaller>();
    }

private:
    save::ISaveManager& _saves;
    std::filesystem::path _packs;
};

// The project context is built by Start and not by the constructor, so a test must call Start
// before it uses Game or StepWhileIn. The constructor only registers the component types with the
// host.
class LevelLoadingSceneTest : public test_support::HostFixture {
protected:
    using ProjectContext = platform::di::ProjectContext;

    LevelLoadingSceneTest() {
        platform::ui::RegisterComponents(host().Components());
        app::RegisterCameraComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
    }
    // This body runs before the members are destroyed, so the save manager and the pack folder
    // still exist while the context goes down. Destruction is immediate because no later frame
    // would carry out a deferred one. Find gives null when a test never called Start, and then
    // there is nothing to tear down.
    ~LevelLoadingSceneTest() override {
        if (ProjectContext* context = ProjectContext::Find()) {
            platform::engine::Object::DestroyImmediate(&context->gameObject());
        }
    }

    // Installers are first registered by name, then the context is created with the names it
    // should run. Eight are registered but only six are listed: the sub-canvas and circle-fade
    // installers stay available by name without running in the project context.
    void Start() {
        platform::di::InstallerRegistry installers;
        installers.Register<ui::UIGlobalCanvasInstaller>("UIGlobalCanvasInstaller");
        // The menu scene names its own context.
        installers.Register<ui::UISubCanvasInstaller>("UISubCanvasInstaller");
        installers.Register<ui::CircleFadeUppergroundInstaller>("CircleFadeUppergroundInstaller");
        installers.Register<app::CameraManagerInstaller>("CameraManagerInstaller");
        installers.Register<app::TransitionManagerInstaller>("TransitionManagerInstaller");
        installers.Register<app::AsyncProcessorInstaller>("AsyncProcessorInstaller");
        // FlowInstaller has no default constructor, so it is registered through a factory that
        // passes in the fixture's save manager and pack folder.
        installers.Register("FlowInstaller", [this] {
            return std::unique_ptr<platform::di::Installer>(std::make_unique<FlowInstaller>(saves, packs.path()));
        });
        installers.Register<app::SceneManagerInstaller>("SceneManagerInstaller");
        ProjectContext& project = ProjectContext::Create(
            host(), std::move(installers),
            {"UIGlobalCanvasInstaller", "CameraManagerInstaller", "TransitionManagerInstaller",
             "AsyncProcessorInstaller", "FlowInstaller", "SceneManagerInstaller"});
        // Recording windows for the loading screens: their templates need more than this context has.
        auto& windows = project.Container().Resolve<ui::WindowManager>();
        test_support::RecordingWindowIn(windows, project.Container().Bus(), "InfinityLoadingWindow");
        test_support::RecordingWindowIn(windows, project.Container().Bus(), "LoadingLevelWindow");
        // The subscription is made once the context exists, because the bus belongs to its
        // container. State changes raised during creation would therefore not be in the list.
        tokens.push_back(project.Container().Bus().Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) {
                // Each change becomes one string of the two state names, so leaving LevelLoading
                // for Menu is stored as "LevelLoading>Menu".
                changes.push_back(core::EnumToString(s->OldGameState) + ">" + core::EnumToString(s->NewGameState));
            }));
    }
    // The result of Find is used unchecked, so this is valid only between Start and the
    // destructor.
    app::GameManager& Game() { return ProjectContext::Find()->Container().Resolve<app::GameManager>(); }
    bool Heard(const std::string& change) { return std::find(changes.begin(), changes.end(), change) != changes.end(); }
    // Steps while the game stays in `state`; false when it never left.
    bool StepWhileIn(GameState state, int limit = 300) {
        // The state is checked before each step, so a state already left costs no frame and the
        // caller sees the game exactly as it was when the change was noticed. With the limit of
        // 300 the change has to be visible by the 300th check, which is after 299 steps.
        for (int frame = 0; frame < limit; ++frame) {
            if (Game().GetCurrentState() != state) return true;
            Step();
        }
        return false;
    }

    test_support::ProfileSaveManager saves;
    // No test here writes a level pack into this folder, which is what makes the level's scene
    // impossible to find.
    test_support::TempDir packs;
    std::vector<std::string> changes;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(LevelLoadingSceneTest, ALevelSceneThatDoesNotLoadGoesBackToTheMenu) {
    Start();
    ASSERT_TRUE(StepWhileIn(GameState::Empty)) << "the first state waits for the scene manager";
    // Leaving Empty does not mean that the menu scene is active yet, so its switch gets 60 more
    // frames before the scene name is checked.
    Step(60);  // the menu scene's switch
    ASSERT_EQ(Game().GetCurrentState(), GameState::Menu);
    ASSERT_EQ(platform::engine::Scenes::GetActiveScene().name(), "menu");
    saves.profile.SetCurrentLevel(99);
    // The changes made on the way to the menu are dropped, so the Heard checks below speak only of
    // the level loading.
    changes.clear();
    Game().ChangeState(GameState::LevelLoading);
    ASSERT_TRUE(StepWhileIn(GameState::LevelLoading)) << "the failed switch still ends the loading";
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    EXPECT_TRUE(Heard("LevelLoading>Menu"));
    // The final state alone could not show a brief pass through BoosterApplying within one frame,
    // so the recorded changes are searched as well.
    EXPECT_FALSE(Heard("LevelLoading>BoosterApplying"));
    EXPECT_EQ(platform::engine::Scenes::GetActiveScene().name(), "menu");
}

}  // namespace
