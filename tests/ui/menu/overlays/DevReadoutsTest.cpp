// The developer read-outs in a menu and a level scene of a project context:
// shown only in developer mode, the level's assist text once its timer is
// set up, the menu's boost line on its level, and the progress of the level
// whose scene context holds the level analytics when the game pauses.
#include "analytics/core/AnalyticsLevelContext.h"
#include "app/flow/GameSignals.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Text.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "tests/platform/di/DiTestSupport.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/menu/overlays/DevReadoutComponents.h"
#include "ui/menu/overlays/DevReadouts.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using level::EResourceType;
using platform::engine::Scenes;

// Loads two small scenes, a menu and a level, into a project container whose services are the
// test's own objects, then fires signals and reads the labels the read-outs write. World owns
// those services, and CurrentWorld() is how the installers reach them, since they are registered
// by type and receive no arguments. A test sets the developer flag, calls StartProject(), and then
// Load(), which also creates the analytics rig before the first level scene.
struct FixedState final : app::IGameStateSource {
    save::GameState state = save::GameState::Menu;
    save::GameState GetCurrentState() const override { return state; }
};

// Gives its one record for every level, at once.
struct OneRecord final : level::ILevelSettingsProvider {
    // The callback runs before the call returns and receives the address of the member record.
    // That object must therefore outlive whoever keeps the pointer, and changes to its fields are
    // made before the project starts.
    void GetLevelSettings(int, core::GameLevelGroup, Callback callback) override { callback(&record); }
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback callback) override { callback(&record); }
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback callback) override { callback(&record); }
    level::LevelSettings record;
};

// What the installers bind, owned by the running test.
struct World {
    // The installers bind these members by reference, so they have to stay in place for as long as
    // the container and its scenes use them. The rig alone starts empty; Load() fills it when a
    // level is first needed.
    devtools::DevModeManager devMode;
    FixedState state;
    test_support::ProfileSaveManager saves;
    OneRecord levels;
    std::unique_ptr<analytics_test::LevelAnalyticsRig> rig;
};
// Returns a reference to the pointer so that the fixture can set and clear it. The installers
// dereference it unchecked, which means a fixture must exist whenever they run, and one process
// can hold only one such world at a time.
World*& CurrentWorld() {
    static World* world = nullptr;
    return world;
}

class ReadoutProjectInstaller final : public platform::di::Installer {
public:
    void InstallBindings() override {
        World& w = *CurrentWorld();
        auto& c = Container();
        c.DeclareSignal<devtools::DevModeChangedSignal>();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        c.DeclareSignal<level::DifficultyInitializedForLevelSignal>();
        c.DeclareSignal<online::LoadedLevelPackSignal>();
        c.DeclareSignal<online::LevelGroupChangedSignal>();
        c.Bind<devtools::DevModeManager>().FromInstance(w.devMode);
        c.Bind<app::IGameStateSource>().FromInstance(w.state);
        c.Bind<save::ISaveManager>().FromInstance(w.saves);
        c.Bind<level::ILevelSettingsProvider>().FromInstance(w.levels);
        c.BindInterfacesAndSelfTo<level::LevelSettingsManager>().AsSingle();
        c.BindInterfacesAndSelfTo<level::DifficultyManager>().AsSingle();
    }
};

class ReadoutLevelInstaller final : public platform::di::Installer {
public:
    void InstallBindings() override {
        // Declared in the scene's container and not in the project's, which is why the assist test
        // fires it on the bus of the scene context.
        Container().DeclareSignal<level::TimeManagerInitializedSignal>();
        // This binding is what sets the level scene apart from the menu for the progress read-out.
        // It dereferences the rig, so the rig must have been made before the scene loads.
        Container().Bind<analytics::AnalyticsLevelContext>().FromInstance(CurrentWorld()->rig->Context());
    }
};

// A bare fragment without outer braces. It is spliced in after a comma inside a read-out's object,
// giving that object a child named Label with a Text component.
constexpr const char* kLabel = R"("children": [{"name": "Label", "components": [{"type": "Text"}]}])";

class DevReadoutsTest : public di_test::DiTest, protected World {
protected:
    DevReadoutsTest() {
        // Set before a project or scene can be created, since installing the bindings reads it.
        CurrentWorld() = this;
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterDevReadoutComponents(host().Components());
        const std::string label = kLabel;
        // The context here lists no installers, so nothing in this scene binds a level's
        // analytics. In both scenes `_text` is the full path of the label, so renaming an object
        // means changing its path too.
        WriteContent("scenes/menu.json", R"({"objects": [{"name": "MenuSceneContext", "components": [{"type": "SceneContext"}]},
          {"name": "Canvas", "children": [
            {"name": "Boost", "components": [{"type": "UIDevMenuAssistDisplay", "_text": "Canvas/Boost/Label"}], )" + label + R"(},
            {"name": "Progress", "components": [{"type": "UIDevProgressDisplay", "_text": "Canvas/Progress/Label"}], )" + label + R"(}]}]})");
        WriteContent("scenes/level.json", R"({"objects": [
          {"name": "GameSceneContext", "components": [{"type": "SceneContext", "installers": ["ReadoutLevelInstaller"]}]},
          {"name": "Canvas", "children": [
            {"name": "Assist", "components": [{"type": "UIDevAssistDisplay", "_text": "Canvas/Assist/Label"}], )" + label + R"(},
            {"name": "Progress", "components": [{"type": "UIDevProgressDisplay", "_text": "Canvas/Progress/Label"}], )" + label + R"(}]}]})");
        // The level analytics' own difficulty manager reads its record.
        WriteContent("settings/DifficultyManagerInstaller.json", R"({"Settings": {}, "IsDevModeAllowed": false})");
        // The record's level matches the profile's current level set below. Its second full-time
        // entry, 125, appears in the assist text as 2:05, and the challenge time of 200 appears
        // unchanged.
        levels.record.Level = 5;
        levels.record.FullTime = {150, 125, 100};
        levels.record.Hard = 1;
        levels.record.ChallengeTime = 200;
        levels.record.UserTime = 90;
        saves.profile.SetCurrentLevel(5);
    }
    ~DevReadoutsTest() override {
        // The scenes go first, while the services they use are still alive: World is a base class,
        // so its members are destroyed after this body has run.
        DestroyScenes();
        CurrentWorld() = nullptr;
    }
    // The registered names must match the strings used here and in the level scene's JSON. The
    // registry is moved into the context, and the fixture keeps a plain pointer to the result.
    void StartProject() {
        platform::di::InstallerRegistry installers;
        installers.Register<ReadoutProjectInstaller>("ReadoutProjectInstaller");
        installers.Register<ReadoutLevelInstaller>("ReadoutLevelInstaller");
        project = &platform::di::ProjectContext::Create(host(), std::move(installers), {"ReadoutProjectInstaller"});
        Step();
    }
    void Load(const char* scene) {
        // The rig has to exist before LoadScene, because the level installer takes its context
        // from it. It is built once and kept for later level loads. Wrapping the name in a
        // string_view compares the text; comparing the char pointers would not.
        if (std::string_view(scene) == "level" && !rig) {
            rig = std::make_unique<analytics_test::LevelAnalyticsRig>();
            rig->Build();
        }
        Scenes::LoadScene(scene);
        Step();
    }
    // Searches the active scene at the time of the call, so the same path gives a new object after
    // another Load. A reference kept from before does not follow.
    platform::engine::SceneObject& Part(const char* path) { return *Scenes::GetActiveScene().FindObject(path); }
    std::string Label(const char* path) {
        return Part(path).GetComponentInChildren<platform::ui::Text>(true)->text();
    }
    platform::signals::SignalBus& Bus() { return project->Container().Bus(); }
    level::DifficultyManager& Difficulty() { return project->Container().Resolve<level::DifficultyManager>(); }
    void Pause(bool flag) { Bus().Fire(app::GamePauseChangedSignal{flag}); }

    platform::di::ProjectContext* project = nullptr;
};

TEST_F(DevReadoutsTest, ShownOnlyInDeveloperModeAndFollowingItsSwitch) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "developer mode on" : "developer mode off");
        devMode.DevModeFlag = on;
        // The project is started in the first pass and shared by the second. The flag is already
        // set when each scene loads, so the read-outs pick it up when they appear.
        if (project == nullptr) StartProject();
        Load("menu");
        EXPECT_EQ(Part("Canvas/Boost").activeSelf(), on);
        EXPECT_EQ(Part("Canvas/Progress").activeSelf(), on);
        Load("level");
        EXPECT_EQ(Part("Canvas/Assist").activeSelf(), on);
        // The signal carries the opposite of the flag, which itself stays as it was, so the
        // read-outs must go by the signal's value. In the first pass they are inactive when it
        // arrives and must hear it all the same.
        Bus().Fire(devtools::DevModeChangedSignal{!on});
        EXPECT_EQ(Part("Canvas/Assist").activeSelf(), !on);
        EXPECT_EQ(Part("Canvas/Progress").activeSelf(), !on);
    }
    // Read-outs gone with their scenes no longer hear the switch; the new ones do.
    Load("menu");
    // The flag is still true from the last pass, so the menu's read-outs come up shown and have
    // something to hide. Handlers left over from the earlier scenes would run here too.
    Bus().Fire(devtools::DevModeChangedSignal{false});
    EXPECT_FALSE(Part("Canvas/Boost").activeSelf());
}

TEST_F(DevReadoutsTest, LevelAssistIsWrittenOnceTheTimerIsSetUp) {
    devMode.DevModeFlag = true;
    StartProject();
    // Two boosts on level 3, within the range before level 5; two earlier
    // failures on level 5 itself would fix its data, so none are recorded.
    Difficulty().OnLevelPassed(3, 2, false, 60, 60);
    Load("level");
    EXPECT_EQ(Label("Canvas/Assist"), "") << "written only on the timer's signal";
    // The signal is declared in the scene's own container, so the test needs this context's bus
    // and not the project bus returned by Bus().
    auto* context = Part("GameSceneContext").GetComponent<platform::di::SceneContext>();
    context->Container()->Bus().Fire(level::TimeManagerInitializedSignal{});
    // Level 5 is below the first assisted level: step 1, the second time entry (125 s).
    EXPECT_EQ(Label("Canvas/Assist"),
              "ASSIST: 1/1\nASSIST_TIME: 2:05\nRESOURCE_ASSIST: 1\nCHALLENGE TIME: 200\nDIFF BOOST USED: 2\n");
    EXPECT_TRUE(saves.profile.IsLevelDifficultyDataInitialized(5)) << "the level's difficulty is made sure of";
}

TEST_F(DevReadoutsTest, MenuBoostLineFollowsTheLevelSettings) {
    devMode.DevModeFlag = true;
    StartProject();
    Load("menu");
    EXPECT_EQ(Label("Canvas/Boost"), "Boost used previously: False");
    // One boost on level 4, just before the current level 5. Recording it alone does not change
    // the line; the text is written again when the settings signal comes.
    Difficulty().OnLevelPassed(4, 1, false, 60, 60);
    EXPECT_EQ(Label("Canvas/Boost"), "Boost used previously: False") << "not refreshed yet";
    Bus().Fire(level::LevelSettingsUpdatedSignal{});
    EXPECT_EQ(Label("Canvas/Boost"), "Boost used previously: True");
    // A boost 21 levels back is outside the range of 20.
    saves.profile.SetCurrentLevel(25);
    Bus().Fire(level::LevelSettingsUpdatedSignal{});
    EXPECT_EQ(Label("Canvas/Boost"), "Boost used previously: False");
}

// Sets up a level with known amounts, then works through the conditions from failing to passing.
// The label stays empty until the last step, so a write that came too early would be seen at once.
TEST_F(DevReadoutsTest, PausingALevelFillsTheProgressAndPausingElsewhereDoesNot) {
    devMode.DevModeFlag = true;
    StartProject();
    Load("level");
    // One consumer needs 100 wood and has received 50, which becomes "Spent: 50/100" in the
    // expected text.
    auto& consumer = rig->Create({{100, EResourceType::Wood}}, false, {{50, EResourceType::Wood}});
    rig->Bus().Fire(level::TaskCreatedSignal{rig->TaskOn(consumer)});
    std::vector<analytics_test::RigObject*> blockers;
    for (int i = 0; i < 3; ++i) blockers.push_back(&rig->Create({}, true));
    // Destroying one of the three blockers gives "Blocked: 1/3". The 45% expected below is not the
    // plain mean of the two shares, as a half and a third would average about 42%.
    rig->Bus().Fire(level::InteractableDestroyedSignal{blockers[0]});
    const std::string filled = "Level progress: 45%\tActions: 0\nSpent: 50/100\nBlocked: 1/3";

    // The state is set before the signal, because the pause signal carries only its flag and the
    // state has to be read from the source.
    state.state = save::GameState::Menu;
    Pause(true);
    EXPECT_EQ(Label("Canvas/Progress"), "") << "not in Gameplay";
    state.state = save::GameState::Gameplay;
    Pause(false);
    EXPECT_EQ(Label("Canvas/Progress"), "") << "an unpause writes nothing";
    Pause(true);
    EXPECT_EQ(Label("Canvas/Progress"), filled);

    // In the menu no scene context holds a level's analytics.
    Load("menu");
    // Planted so that "left alone" and "cleared" can be told apart, since an empty label would
    // look the same in both cases. A pause in the menu state must keep the word, and one in
    // Gameplay must remove it.
    Part("Canvas/Progress").GetComponentInChildren<platform::ui::Text>(true)->SetText("stale");
    state.state = save::GameState::Menu;
    Pause(true);
    EXPECT_EQ(Label("Canvas/Progress"), "stale") << "pausing in the menu changes nothing";
    state.state = save::GameState::Gameplay;
    Pause(true);
    // The rig and its analytics still exist at this point, but the menu's context does not bind
    // them. The empty label shows that the read-out goes by the scene it is in.
    EXPECT_EQ(Label("Canvas/Progress"), "") << "Gameplay without a level context clears it";
}

}  // namespace
}  // namespace ui_test
