// The scene manager: the switch queue behind its fades, shipped and pack
// scenes, the group-letter fallback, the location cache and progress, the
// menu fallback reported as a failure (also when the menu fails too), test
// mode, sub-scenes, and a menu -> level -> menu round trip of the game's own
// installers.

#include "tests/app/CamerasAndTransitionsFixture.h"

#include "app/async/AsyncProcessorInstaller.h"
#include "app/scenes/LoadingLevelSignals.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneManagerInstaller.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/transitions/TransitionManager.h"
#include "devtools/diagnostics/ProfilerManagerInstaller.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/IBundleProvider.h"
#include "tests/support/FolderAssetSystem.h"
#include "tests/support/ReadyAddressables.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/engine/host/Application.h"
#include "tests/support/ReadyBundleProvider.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ProjectContext.h"
#include "level/context/LevelComponents.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/canvas/CanvasGroup.h"

#include <gmock/gmock.h>
#include "ui/framework/canvases/CircleFadeUppergroundInstaller.h"
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform::engine;
using app::SceneManager;
using ::testing::ElementsAre;

namespace {

// The local pack system over a folder of the test, recording its lookups.
class RecordingAssets final : public test_support::FolderAssetSystem {
public:
    using FolderAssetSystem::FolderAssetSystem;
    platform::assets::AssetHandle<std::vector<platform::assets::ResourceLocation>> LoadResourceLocationsAsync(const std::string& key) override {
        // Recorded before the lookup is made, so keys that are not found are listed too. The tests
        // read the fallback order from this list.
        lookups.push_back(key);
        return FolderAssetSystem::LoadResourceLocationsAsync(key);
    }
    std::vector<std::string> lookups;
};

// Holds back the end of a switch for as long as ready is false. The two getters never call their
// callbacks, so a test that waits for an asset from here would wait forever.
class SwitchableBundles final : public online::IBundleProvider {
public:
    bool IsReady() const override { return ready; }
    void GetAssetFromBundleAsync(const std::string&, AssetCallback) override {}
    void GetAtlasFromBundleAsync(const std::string&, AtlasCallback) override {}
    bool ready = true;
};

// Stands in for the window framework's declarations and the asset system.
class TestAssetsInstaller final : public platform::di::Installer {
public:
    explicit TestAssetsInstaller(std::filesystem::path packs) : _packs(std::move(packs)) {}
    void InstallBindings() override {
        Container().DeclareSignal<app::LoadingLevelPrepareSignal>();
        Container().DeclareSignal<app::LoadingLevelStartedSignal>();
        // Bound under the interface and the concrete type together, so the tests can resolve the
        // same object the scene manager works with and read its lookups.
        Container()
            .Bind<platform::assets::IRemoteAssetSystem, RecordingAssets>()
            .FromMethod([packs = _packs] { return std::make_unique<RecordingAssets>(packs); })
            .AsSingle();
        test_support::BindAddressableManager(Container());
        // As above, the concrete type is bound too, so a test can flip ready on the instance in
        // use.
        Container().Bind<online::IBundleProvider, SwitchableBundles>().To<SwitchableBundles>().AsSingle();
    }

private:
    std::filesystem::path _packs;
};

// The shipped level scenes as assets, for the game's own installers.
class ShippedAssetsInstaller final : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container()
            .Bind<platform::assets::IRemoteAssetSystem>()
            .FromMethod([] {
                return std::make_unique<test_support::FolderAssetSystem>(
                    platform::engine::Application::streamingAssetsPath() / "packs");
            })
            .AsSingle();
        test_support::BindAddressableManager(Container());
        Container().Bind<online::IBundleProvider>().To<test_support::ReadyBundleProvider>().AsSingle();
        Container().DeclareSignal<online::LoadedLevelPackSignal>();
        Container().DeclareSignal<online::SpaceErrorSignal>();
        Container().DeclareSignal<online::QuitLoadingLevelPackSignal>();
    }
};

// Collects log lines instead of printing them, for tests in which errors are expected. It takes
// effect while a ScopedLogHandler holds it.
class SilentLog final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        lines.emplace_back(message);
    }
    void LogException(const std::exception& exception, std::string_view) override { lines.emplace_back(exception.what()); }
    std::vector<std::string> lines;
};

class SceneManagerTest : public app_test::CamerasAndTransitionsFixture {
protected:
    // level_3 is the plain good level, and level_12 exists only without a group letter. level_7
    // can be found but does not load, because of its "colour" entry, so it covers a broken file as
    // opposed to a missing one.
    SceneManagerTest() {
        WritePack("levels", "level_3", R"({"objects": [{"name": "Three"}]})");
        WritePack("levels", "level_12", R"({"objects": [{"name": "Twelve"}]})");
        WritePack("broken", "level_7", R"({"objects": [{"name": "Seven", "colour": "red"}]})");
    }
    ~SceneManagerTest() override {
        // Takes the project context down while the fixture's members still exist, as callbacks
        // write to the journal. Find gives null when a test has not made a context or has already
        // destroyed it.
        if (ProjectContext* context = platform::di::ProjectContext::Find()) Object::DestroyImmediate(&context->gameObject());
    }
    using ProjectContext = platform::di::ProjectContext;

    // WritePack("levels", "level_3", ...) writes levels/level_3.json under the temporary folder.
    // The stream is a temporary, so the file is closed and complete when the call returns.
    void WritePack(const std::string& pack, const std::string& key, const std::string& text) {
        std::filesystem::create_directories(packs.path() / pack);
        std::ofstream(packs.path() / pack / (key + ".json")) << text;
    }

    // The project context with the cameras, transitions, routine host, test
    // assets and the scene manager (optionally with other settings).
    platform::di::DiContainer& Start(std::optional<app::SceneManagerSettings> settings = std::nullopt,
                                     bool withProfiler = false) {
        // Registering only makes an installer known by name; the names list passed to Create
        // decides which ones run for the project. The sub-canvas installer is registered but not
        // listed, because a scene asks for it itself.
        platform::di::InstallerRegistry installers;
        installers.Register<devtools::ProfilerManagerInstaller>("ProfilerManagerInstaller");
        installers.Register<ui::UIGlobalCanvasInstaller>("UIGlobalCanvasInstaller");
        // The menu scene names its own context.
        installers.Register<ui::UISubCanvasInstaller>("UISubCanvasInstaller");
        installers.Register<ui::CircleFadeUppergroundInstaller>("CircleFadeUppergroundInstaller");
        installers.Register<app::CameraManagerInstaller>("CameraManagerInstaller");
        installers.Register<app::TransitionManagerInstaller>("TransitionManagerInstaller");
        installers.Register<app::AsyncProcessorInstaller>("AsyncProcessorInstaller");
        // Registered through a factory because the installer needs the pack folder. The path is
        // copied into the factory, so it does not depend on the fixture's member later.
        installers.Register("TestAssetsInstaller", [path = packs.path()] {
            return std::unique_ptr<platform::di::Installer>(std::make_unique<TestAssetsInstaller>(path));
        });
        // Without settings the installer is default-constructed and uses its own defaults, so only
        // a test that passes settings changes the scene setup.
        installers.Register("SceneManagerInstaller", [settings] {
            return std::unique_ptr<platform::di::Installer>(
                settings ? std::make_unique<app::SceneManagerInstaller>(*settings)
                         : std::make_unique<app::SceneManagerInstaller>());
        });
        std::vector<std::string> names{"UIGlobalCanvasInstaller", "CameraManagerInstaller", "TransitionManagerInstaller",
                                       "AsyncProcessorInstaller", "TestAssetsInstaller", "SceneManagerInstaller"};
        // Optional, so the scene manager is also run in a project where the profiler's installer
        // is left out.
        if (withProfiler) names.insert(names.begin(), "ProfilerManagerInstaller");
        ProjectContext& project = ProjectContext::Create(host(), std::move(installers), names);
        platform::di::DiContainer& container = project.Container();
        // The fader's alpha is written into the entry, so one journal comparison checks both the
        // order of events and that the screen was covered. std::to_string gives six decimals,
        // hence "1.000000" for a full cover.
        tokens.push_back(container.Bus().Subscribe<app::SceneUnloadSignal>([this] {
            journal.push_back("unload (fader " + std::to_string(Fader().alpha()) + ")");
        }));
        tokens.push_back(container.Bus().Subscribe<app::LoadingLevelPrepareSignal>([this] { journal.push_back("prepare"); }));
        return container;
    }
    // Find's result is used unchecked, so this and the helpers built on it may be called only
    // while a project context exists.
    platform::di::DiContainer& Project() { return ProjectContext::Find()->Container(); }
    SceneManager& Manager() { return Project().Resolve<SceneManager>(); }
    RecordingAssets& Assets() { return Project().Resolve<RecordingAssets>(); }
    platform::ui::CanvasGroup& Fader() { return Project().Resolve<platform::ui::CanvasGroup>("TransitionFader"); }

    // Makes a switch callback that writes the given name with its result, such as "menu loaded" or
    // "menu failed". The name is the one the test asked for, not the scene that ended up showing.
    std::function<void(bool)> Record(const std::string& name) {
        return [this, name](bool loaded) { journal.push_back(name + (loaded ? " loaded" : " failed")); };
    }
    // Steps until no switch is pending; the frames stepped.
    int StepUntilReady(int limit = 200) {
        // The limit turns a switch that hangs into a failed expectation instead of an endless
        // loop. A switch that needs exactly limit frames fails as well, since the count must stay
        // below it. Returns 0 if nothing was pending.
        int frames = 0;
        while (!Manager().IsReady() && frames < limit) {
            Step();
            ++frames;
        }
        EXPECT_LT(frames, limit) << "the switch never finished";
        return frames;
    }
    std::string ActiveScene() const { return Scenes::GetActiveScene().name(); }

    test_support::TempDir packs;
    std::vector<std::string> journal;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(SceneManagerTest, SwitchRunsBehindTheFader) {
    Start();
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_FLOAT_EQ(Manager().GetSceneProgress(), 0.0f);
    Manager().SwitchScene("menu", Record("menu"));
    // SwitchScene only queues the work, but the manager must count as busy at once, before any
    // frame has run.
    EXPECT_FALSE(Manager().IsReady());
    // Added after SwitchScene and still in time, because the load happens in later frames. Nothing
    // may be loaded within the call itself.
    CallbackToken swap = Scenes::sceneLoaded().Add([this](Scene scene, LoadSceneMode) {
        journal.push_back("loaded " + scene.name() + " (fader " + std::to_string(Fader().alpha()) + ")");
    });

    StepUntilReady();
    // Unload and load both see alpha 1, so neither the old scene going nor the new one arriving is
    // visible. The caller's callback comes last, after the engine has reported the scene.
    EXPECT_THAT(journal, ElementsAre("unload (fader 1.000000)", "prepare", "loaded menu (fader 1.000000)", "menu loaded"));
    EXPECT_EQ(ActiveScene(), "menu");
    EXPECT_EQ(Manager().currentScene(), "menu");
    EXPECT_FLOAT_EQ(Manager().GetSceneProgress(), 1.0f);
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.0f);
    // The fader's object is switched off after the fade, not just left transparent.
    EXPECT_FALSE(Fader().gameObject().activeSelf());
    EXPECT_TRUE(Project().Resolve<app::TransitionManager>().IsTransitionsCompleted());
}

TEST_F(SceneManagerTest, TwoSwitchesOfOneFrameRunOneAfterTheOther) {
    Start();
    Manager().SwitchScene("menu", Record("menu"));
    Manager().SwitchScene("level_3", Record("level_3"));
    int frames = 0;
    // Four entries are reached when the second switch begins to unload. Until then the manager
    // must stay busy, even in the frame where the first callback has already reported success.
    while (journal.size() < 4 && frames < 200) {
        Step();
        ++frames;
        EXPECT_FALSE(Manager().IsReady());
    }
    ASSERT_THAT(journal, ElementsAre("unload (fader 1.000000)", "prepare", "menu loaded", "unload (fader 1.000000)"));
    StepUntilReady();
    EXPECT_THAT(journal, ElementsAre("unload (fader 1.000000)", "prepare", "menu loaded", "unload (fader 1.000000)",
                                     "prepare", "level_3 loaded"));
    EXPECT_EQ(ActiveScene(), "level_3");
}

TEST_F(SceneManagerTest, GroupSceneFallsBackToTheGroupIndependentOne) {
    Start();
    Manager().SwitchScene("level_12B", Record("level_12B"));
    StepUntilReady();
    // "level_12B" is not found, so the trailing letter is dropped and "level_12" is looked up. The
    // callback then reports the name that was asked for, while currentScene gives the one that was
    // really loaded.
    EXPECT_THAT(Assets().lookups, ElementsAre("level_12B", "level_12"));
    EXPECT_EQ(ActiveScene(), "level_12");
    EXPECT_EQ(Manager().currentScene(), "level_12");
    EXPECT_EQ(journal.back(), "level_12B loaded");
}

TEST_F(SceneManagerTest, ALevelLoadTimesItsPhasesInTheLoadingProfileAndTheMenuLoadDoesNot) {
    Start(std::nullopt, true);
    auto& profiler = Project().Resolve<devtools::ProfilerManager>();
    // Returns just the zone names in the order the profiler lists them. The measured times differ
    // from run to run, so they are left out.
    const auto zones = [&profiler] {
        std::vector<std::string> names;
        for (const auto& [name, record] : profiler.GetConclusion(SceneManager::kLoadingProfile)) names.push_back(name);
        return names;
    };
    // The profile is created by the test before the switch, so the manager has somewhere to record
    // its zones.
    profiler.CreateNewProfiler(SceneManager::kLoadingProfile, false);
    Manager().SwitchScene("level_3", Record("level_3"));
    StepUntilReady();
    EXPECT_EQ(journal.back(), "level_3 loaded");
    EXPECT_THAT(zones(), ElementsAre(SceneManager::kLocationsZone, SceneManager::kSceneZone,
                                     SceneManager::kDependenciesZone));

    // Creating the profile again starts it empty. Otherwise the three zones of the level load
    // would still be there and hide whether the menu load adds any.
    profiler.CreateNewProfiler(SceneManager::kLoadingProfile, false);
    Manager().SwitchScene("menu", Record("menu"));
    StepUntilReady();
    EXPECT_EQ(journal.back(), "menu loaded");
    EXPECT_TRUE(zones().empty()) << "only a level's load is timed";
}

TEST_F(SceneManagerTest, LocationsAreCachedAndProgressCountsTheSkippedLookup) {
    Start();
    Manager().SwitchScene("level_3", {});
    StepUntilReady();
    // The first load goes through all three phases, so progress ends at 1.
    EXPECT_FLOAT_EQ(Manager().GetSceneProgress(), 1.0f);
    Manager().SwitchScene("menu", {});
    Manager().SwitchScene("level_3", {});
    StepUntilReady();
    // level_3 was loaded twice but looked up once, as its location was kept from the first time.
    // The menu adds no entry because it is a shipped scene and needs no lookup.
    EXPECT_THAT(Assets().lookups, ElementsAre("level_3"));
    EXPECT_EQ(ActiveScene(), "level_3");
    // With the lookup skipped, only two of the three phases add to the progress, so it ends at 2/3
    // although the level is fully loaded. Code that waits for the value to reach 1 would never
    // finish on a repeated level.
    EXPECT_NEAR(Manager().GetSceneProgress(), 2.0f / 3.0f, 1e-6f);
}

// The level-loading state goes back to the menu on false: the fallback must
// not be reported as the level having loaded.
TEST_F(SceneManagerTest, MissingLevelShowsTheMenuAndReportsTheFailure) {
    Start();
    SilentLog log;
    Manager().SwitchScene("level_99", Record("level_99"));
    StepUntilReady();
    EXPECT_THAT(Assets().lookups, ElementsAre("level_99", "level_99"));  // no group letter: the same key again
    EXPECT_EQ(journal.back(), "level_99 failed");
    EXPECT_EQ(ActiveScene(), "menu");
    EXPECT_EQ(Manager().currentScene(), "menu");
}

TEST_F(SceneManagerTest, BrokenLevelShowsTheMenuAndReportsTheFailure) {
    Start();
    auto log = std::make_shared<SilentLog>();
    platform::log::ScopedLogHandler quiet(log);
    // The file is found this time and the failure comes from its content. The result must be the
    // same as for a missing level: false to the caller and the menu on screen.
    Manager().SwitchScene("level_7", Record("level_7"));
    StepUntilReady();
    EXPECT_EQ(journal.back(), "level_7 failed");
    EXPECT_EQ(ActiveScene(), "menu");
}

TEST_F(SceneManagerTest, FailedFallbackDoesNotStallTheQueue) {
    // "menu" is not shipped here and no pack holds it: the fallback fails too.
    Start(app::SceneManagerSettings{"", {"empty"}});
    auto log = std::make_shared<SilentLog>();
    platform::log::ScopedLogHandler quiet(log);
    Manager().SwitchScene("level_99", Record("level_99"));
    Manager().SwitchScene("level_3", Record("level_3"));
    StepUntilReady();
    // The order shows every attempt: level_99 and its retry, then the menu fallback, which also
    // loses its last letter and becomes "men", and finally the next request in the queue.
    EXPECT_THAT(Assets().lookups, ElementsAre("level_99", "level_99", "menu", "men", "level_3"));
    // Entries 0 and 1 are the unload and prepare of the first switch, so the failure is reported
    // next, before the second switch writes anything.
    EXPECT_EQ(journal[2], "level_99 failed");
    EXPECT_EQ(journal.back(), "level_3 loaded");
    EXPECT_EQ(ActiveScene(), "level_3");
    // Even after two failures in a row the fader has to open again, or the player would be left
    // with a covered screen.
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.0f);
}

TEST_F(SceneManagerTest, LoadWaitsForTheCommonBundles) {
    Start();
    auto& bundles = Project().Resolve<SwitchableBundles>();
    bundles.ready = false;
    Manager().SwitchScene("level_3", Record("level_3"));
    // Long enough for the level itself to load and its callback to run, so what still holds the
    // switch open is the bundle provider.
    StepSeconds(3.0f);
    EXPECT_EQ(journal.back(), "level_3 loaded");
    // The callback means that the scene is loaded, not that the switch is over. Code that needs
    // the screen uncovered has to wait for IsReady.
    EXPECT_FALSE(Manager().IsReady());
    EXPECT_FLOAT_EQ(Fader().alpha(), 1.0f);  // still covered
    bundles.ready = true;
    StepUntilReady();
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.0f);
}

TEST_F(SceneManagerTest, TestModeLoadsDirectly) {
    Scenes::LoadSceneFromFile(packs.path() / "levels" / "level_3.json");  // any scene, then one named InitTest...
    WritePack("boot", "InitTestBoot", R"({"objects": []})");
    // This scene must be the active one before Start, because the manager decides on test mode
    // when it is set up. IsInitialized stays false in that case.
    Scenes::LoadSceneFromFile(packs.path() / "boot" / "InitTestBoot.json");
    Start();
    EXPECT_FALSE(Manager().IsInitialized());
    Manager().SwitchScene("menu", Record("menu"));
    // No switch is queued in this mode, so the manager stays ready right after the call, unlike in
    // the normal case.
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_FALSE(Fader().gameObject().activeSelf());
    Step(3);
    EXPECT_THAT(journal, ElementsAre("menu loaded"));  // no unload signal, no fade
    EXPECT_EQ(ActiveScene(), "menu");
}

TEST_F(SceneManagerTest, SubScenesAreListedAndMovedBack) {
    Start();
    Manager().SwitchScene("menu", {});
    StepUntilReady();
    Manager().AddSubScene("level_3");  // not shipped: the engine cannot load it by name, listed all the same
    Manager().AddSubScene("empty");
    // Indices follow the order of adding. level_3 keeps index 0 even though it cannot be loaded,
    // so "empty" gets 1; an unknown name gives -1.
    EXPECT_EQ(Manager().GetSubSceneIndex("empty"), 1);
    EXPECT_EQ(Manager().GetSubSceneIndex("intro"), -1);
    // A second add is refused with an exception that names the scene. FAIL leaves the test
    // function without throwing, so the catch below cannot hide a missing exception.
    try {
        Manager().AddSubScene("empty");
        FAIL() << "added twice";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Scene has been added twice: empty");
    }
    // Removing a name that is not listed throws as well, so add and remove calls have to be paired
    // by the caller.
    try {
        Manager().RemoveSubScene("intro");
        FAIL() << "removed unlisted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Scene has been removed, but doesn't loaded: intro");
    }
    // Put in place before the frames are stepped, since level_3 cannot be loaded by name and its
    // error is expected here.
    auto log = std::make_shared<SilentLog>();
    platform::log::ScopedLogHandler quiet(log);
    // Listing is immediate, but the loading itself takes frames, so the scene can be looked at
    // only after these steps.
    Step(3);
    const Scene empty = Scenes::GetSceneByName("empty");
    ASSERT_TRUE(empty.isLoaded());
    const std::vector<SceneObject*> roots = empty.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);  // the collider, moved with the sub-scene's index
    EXPECT_EQ(roots[0]->name(), "SubSceneCollider(Clone)");
    EXPECT_EQ(roots[0]->transform().position(), Vector3(0, 0, -200));
    // Sub-scenes are added beside the main scene and must not take over as the active one.
    EXPECT_EQ(ActiveScene(), "menu");

    Manager().RemoveSubScene("empty");
    // The list entry goes at once, while the unload needs the frames stepped below. In between,
    // the scene is unlisted but may still be loaded.
    EXPECT_EQ(Manager().GetSubSceneIndex("empty"), -1);
    Step(2);
    EXPECT_FALSE(Scenes::GetSceneByName("empty").isLoaded());
}

TEST_F(SceneManagerTest, TearingDownDuringALoadIsSafe) {
    Start();
    Manager().SwitchScene("level_3", Record("level_3"));
    // Steps a fixed number of frames instead of waiting for the switch, so the context is
    // destroyed without the switch having been awaited.
    Step(12);
    Object::DestroyImmediate(&ProjectContext::Find()->gameObject());
    // Gives anything left over from the switch the chance to run. A routine or callback that still
    // used the destroyed manager would show up in these frames.
    Step(5);
    EXPECT_EQ(ProjectContext::Find(), nullptr);
}

// The game's own installers and content: menu, a level from the packs, and back.
TEST_F(SceneManagerTest, GameSwitchesFromMenuToLevelAndBack) {
    platform::di::InstallerRegistry installers;
    installers.Register<ui::UIGlobalCanvasInstaller>("UIGlobalCanvasInstaller");
    // The menu scene names its own context.
    installers.Register<ui::UISubCanvasInstaller>("UISubCanvasInstaller");
    installers.Register<ui::CircleFadeUppergroundInstaller>("CircleFadeUppergroundInstaller");
    installers.Register<app::CameraManagerInstaller>("CameraManagerInstaller");
    installers.Register<app::TransitionManagerInstaller>("TransitionManagerInstaller");
    installers.Register<app::AsyncProcessorInstaller>("AsyncProcessorInstaller");
    // Takes the place of the test assets used by Start, so levels come from the shipped packs
    // folder and not from the temporary one.
    installers.Register<ShippedAssetsInstaller>("ShippedAssetsInstaller");
    installers.Register<app::SceneManagerInstaller>("SceneManagerInstaller");
    ProjectContext::Create(host(), std::move(installers),
                           {"UIGlobalCanvasInstaller", "CameraManagerInstaller", "TransitionManagerInstaller",
                            "AsyncProcessorInstaller", "ShippedAssetsInstaller", "SceneManagerInstaller"});
    // Kept as an ObjectRef and not a plain reference, so the end of the test can ask whether the
    // camera still exists after three scene changes.
    ObjectRef<Camera> camera = Camera::main();
    ASSERT_FALSE(camera.IsEmpty());
    std::vector<std::string> swaps;
    CallbackToken swap = Scenes::sceneLoaded().Add([&](Scene scene, LoadSceneMode) {
        // Compared with exactly 1, so a scene that arrives while the fade is still running is
        // noted as visible and fails the final comparison.
        swaps.push_back(scene.name() + (Fader().alpha() == 1.0f ? " covered" : " visible"));
    });

    Manager().SwitchScene("menu", Record("menu"));
    StepUntilReady();
    ASSERT_NE(Scenes::GetActiveScene().GetRootGameObjects().size(), 0u);
    EXPECT_EQ(Scenes::GetActiveScene().GetRootGameObjects()[0]->name(), "MenuCanvas");

    // The level's map objects load; its context's installers are not this test's.
    level::RegisterLevelComponents(host().Components());
    // The level's component types are registered just before this, as its map objects need them to
    // load.
    Manager().SwitchScene("level_0", Record("level_0"));
    StepUntilReady();
    EXPECT_EQ(ActiveScene(), "level_0");
    EXPECT_NE(Scenes::GetActiveScene().FindObject("WayPoints/wp0"), nullptr);

    Manager().SwitchScene("menu", Record("menu again"));
    StepUntilReady();
    EXPECT_EQ(ActiveScene(), "menu");
    EXPECT_THAT(swaps, ElementsAre("menu covered", "level_0 covered", "menu covered"));
    // Holds only the callbacks, because this test does not go through Start and so has no
    // subscriptions for the unload and prepare signals.
    EXPECT_THAT(journal, ElementsAre("menu loaded", "level_0 loaded", "menu again loaded"));
    EXPECT_FALSE(camera.IsGone());  // the cameras live in the project context
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.0f);
}

}  // namespace
