// The project context, scene contexts built from scene documents, and object
// contexts with their own sub-container and bus.

#include "DiTestSupport.h"

#include "platform/di/ComponentRegistration.h"
#include "platform/di/InstallerComponent.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ObjectContext.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform::di;
using namespace platform::engine;
using platform::signals::SignalBus;
using di_test::DiTest;
using di_test::Note;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// These tests follow the three levels of contexts, project, scene and object, through loading,
// lookup and teardown. The fixture writes scene documents and registers components and installers
// under the names those documents use; loading a scene then builds its context with the project's
// container above it. Services and components write to the journal, whose exact order shows when
// each is made, injected, woken, initialised, disposed and deleted. Lookups climb from object to
// scene to project, and signals not declared on a bus climb the same way.
struct GameStartedSignal {};
struct DoorOpenedSignal {
    int Door = 0;
};
struct KnockSignal {};

class Profile {
public:
    int level = 3;
};

class GameManager : public Behaviour {
public:
    void Construct(Profile& profile) { this->profile = &profile; }
    // Reads profile without a null check, so it depends on Construct having run first. The level
    // of 3 in the journal comes from Profile's default.
    void Awake() override { Note("GameManager.Awake level=" + std::to_string(profile->level)); }
    Profile* profile = nullptr;
};

// Run by the project context. Being NonLazy, the manager appears as soon as the project is
// created, and Profile is bound here so that scene containers find it through their parent.
class GameInstaller final : public Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<GameStartedSignal>();
        Container().Bind<Profile>().AsSingle();
        Container().Bind<GameManager>().FromNewComponentOnNewGameObject().WithGameObjectName("GameManager").AsSingle().NonLazy();
    }
};

// A level-wide service of the scene context.
class Level : public IInitializable, public IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable, IDisposable>;
    using Inject = platform::di::Inject<SignalBus&, Profile&>;
    // Construction and deletion are noted apart from Initialize and Dispose, because the container
    // separates them: a disposed Level stays alive for a while.
    Level(SignalBus& bus, Profile& profile) : bus(bus), profile(profile) { Note("Level.new"); }
    ~Level() override { Note("Level.delete"); }
    void Initialize() override {
        Note("Level.Initialize");
        // Subscribed in Initialize and released in Dispose with the same object and method; the
        // two calls must stay a matching pair.
        bus.Subscribe<DoorOpenedSignal>(this, &Level::OnDoorOpened);
    }
    void Dispose() override {
        Note("Level.Dispose");
        bus.Unsubscribe<DoorOpenedSignal>(this, &Level::OnDoorOpened);
    }
    void OnDoorOpened(const DoorOpenedSignal& signal) { Note("Level.OnDoorOpened " + std::to_string(signal.Door)); }
    SignalBus& bus;
    Profile& profile;
};

// Level is bound through its interfaces so that the context runs Initialize and Dispose, and as
// itself so that Door, Hinge and Bell can ask for Level&. The signal has to be declared for Level
// to subscribe to it.
class LevelInstaller final : public Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<DoorOpenedSignal>();
        Container().BindInterfacesAndSelfTo<Level>().AsSingle();
    }
};

// A scene component injected by the scene context.
class Door : public Behaviour {
public:
    void Construct(Level& level, SignalBus& bus) {
        this->level = &level;
        this->bus = &bus;
        Note("Door.Construct");
    }
    void Awake() override {
        Note("Door.Awake");
        // The bus is null when the scene woke before any project context existed. Such a door gets
        // its bus later, but it does not subscribe, since Awake is not run again.
        if (bus != nullptr) bus->Subscribe<DoorOpenedSignal>(this, &Door::OnOpened);
    }
    // The scene's container is torn down by now, but what it made still lives.
    void OnDestroy() override {
        // Reads through level to its profile, so the number 3 in the journal shows that both are
        // still alive at this point, after Level.Dispose.
        Note("Door.OnDestroy level=" + std::to_string(level->profile.level));
        // The Try form fits both a door that never subscribed and a bus whose container has
        // already been torn down.
        bus->TryUnsubscribe<DoorOpenedSignal>(this, &Door::OnOpened);
    }
    // Takes no argument: a handler may leave out the signal it is called for. It writes nothing,
    // so fired signals show only Level's line in the journal.
    void OnOpened() {}
    Level* level = nullptr;
    SignalBus* bus = nullptr;
};

// A per-object service of an object context.
class Hinge : public IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IDisposable>;
    using Inject = platform::di::Inject<Level&>;
    // The level is bound in the scene's container, so making a Hinge in an object context needs a
    // lookup in the parent.
    explicit Hinge(Level& level) : level(level) {}
    void Dispose() override { Note("Hinge.Dispose"); }
    Level& level;
};

class HingeInstaller final : public Installer {
public:
    void InstallBindings() override {
        // Declared on the object's own bus only, which lets a test tell that bus from the scene's.
        Container().DeclareSignal<KnockSignal>();
        Container().BindInterfacesAndSelfTo<Hinge>().AsSingle();
    }
};

// On an object below an object context: injected by the object's container.
class DoorLeaf : public Behaviour {
public:
    // Hinge is bound only by the object context, so this call can succeed only through the
    // object's container.
    void Construct(SignalBus& bus, Hinge& hinge) {
        this->bus = &bus;
        this->hinge = &hinge;
    }
    // Noted in the destructor, so the journal shows when the component's memory goes, relative to
    // Hinge.Dispose and Level.delete.
    ~DoorLeaf() override { Note("DoorLeaf.delete"); }
    SignalBus* bus = nullptr;
    Hinge* hinge = nullptr;
};

// A scene installer on an object of its own: it binds what it finds there.
struct Graph {
    std::string holder;
};
class GraphInstaller final : public InstallerComponent {
public:
    // Stores the name of the object the installer sits on, so a test can tell which object's
    // installer ran.
    void InstallBindings() override { Container().BindInstance(Graph{gameObject().name()}); }
};

// Binds one instance and nothing else: listed twice, only a lookup of it would fail.
class ToolInstaller final : public Installer {
public:
    void InstallBindings() override { Container().BindInstance(Graph{"tool"}); }
};

class ContextsTest : public DiTest {
protected:
    // Registers names before any scene is loaded, because the documents refer to components by
    // name. Tests depend on the layout of the level: root 0 holds the scene context and root 1 is
    // the door, with an object context on its child "Leaf" and an inactive "Panel" below that.
    ContextsTest() {
        RegisterComponent<Door>(host().Components(), "Door");
        RegisterComponent<DoorLeaf>(host().Components(), "DoorLeaf");
        host().Components().Register<GraphInstaller>("GraphInstaller");
        WriteContent("scenes/level.json", R"({"objects": [
            {"name": "Context", "components": [{"type": "SceneContext", "installers": ["LevelInstaller"]}]},
            {"name": "Door", "components": [{"type": "Door"}],
             "children": [{"name": "Leaf", "components": [{"type": "ObjectContext", "installers": ["HingeInstaller"]}],
                           "children": [{"name": "Panel", "active": false, "components": [{"type": "DoorLeaf"}]}]}]}
        ]})");
        WriteContent("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
    }
    // Registers four installers by name for the scene documents to use, but gives the project only
    // "GameInstaller" to run. A name outside this registry, such as "NoSuchInstaller", makes a
    // context fail.
    ProjectContext& CreateProject() {
        InstallerRegistry installers;
        installers.Register<GameInstaller>("GameInstaller");
        installers.Register<LevelInstaller>("LevelInstaller");
        installers.Register<HingeInstaller>("HingeInstaller");
        installers.Register<ToolInstaller>("ToolInstaller");
        return ProjectContext::Create(host(), std::move(installers), {"GameInstaller"});
    }
    // Expects the object with the scene context to be the first root of the scene, as in the
    // documents that have one; it is not meant for "menu", which has no context.
    static SceneContext& ContextOf(Scene scene) {
        return *scene.GetRootGameObjects()[0]->GetComponent<SceneContext>();
    }
};

TEST_F(ContextsTest, ProjectContextKeepsItsObjectsAcrossScenes) {
    ProjectContext& project = CreateProject();
    EXPECT_THAT(journal, ElementsAre("GameManager.Awake level=3"));
    GameManager& manager = project.Container().Resolve<GameManager>();
    EXPECT_EQ(manager.gameObject().name(), "GameManager");
    // The manager is placed below the project's own object, which is what carries it over the
    // scene change that follows.
    EXPECT_EQ(manager.gameObject().parent(), &project.gameObject());

    Scenes::LoadScene("menu");
    EXPECT_EQ(&project.Container().Resolve<GameManager>(), &manager);
    EXPECT_TRUE(project.Container().Bus().IsDeclared<GameStartedSignal>());
    EXPECT_EQ(ProjectContext::Find(), &project);
    // Only one project context may exist, so creating a second throws while the first stays in
    // place.
    EXPECT_THROW(CreateProject(), DiException);
}

TEST_F(ContextsTest, SceneContextIsBuiltAsItsSceneLoadsAndTornDownBeforeItsObjectsGo) {
    CreateProject();
    journal.clear();
    // Level is made first because Door's Construct asks for it. Hinge is made too, for the panel,
    // but its constructor writes no line.
    Scene level = Scenes::LoadScene("level");
    // Injected before the objects wake; initialised after.
    EXPECT_THAT(journal, ElementsAre("Level.new", "Door.Construct", "Door.Awake", "Level.Initialize"));

    DiContainer& container = *ContextOf(level).Container();
    EXPECT_EQ(container.ContextName(), "scene context of 'level'");
    EXPECT_EQ(&container.Resolve<Level>().profile, &container.Parent()->Resolve<Profile>());  // parent lookup
    container.Bus().Fire(DoorOpenedSignal{4});
    EXPECT_EQ(journal.back(), "Level.OnDoorOpened 4");

    journal.clear();
    // Loading another scene unloads the level. The inner object context is disposed before the
    // scene context, then the objects go, and Level is deleted last, so components may still use
    // it while they are being destroyed.
    Scenes::LoadScene("menu");
    EXPECT_THAT(journal, ElementsAre("Hinge.Dispose", "Level.Dispose", "Door.OnDestroy level=3", "DoorLeaf.delete",
                                     "Level.delete"));
}

// The panel is inactive and two levels below the door, yet it is injected by the nearest context
// above it, the one on "Leaf", and not by the scene's.
TEST_F(ContextsTest, ObjectContextLooksUpInItsParentAndHasItsOwnBus) {
    CreateProject();
    Scene level = Scenes::LoadScene("level");
    SceneObject& leaf = *level.GetRootGameObjects()[1]->Find("Leaf");
    DoorLeaf& panel = *leaf.Find("Panel")->GetComponent<DoorLeaf>();
    DiContainer& object = *leaf.GetComponent<ObjectContext>()->Container();
    DiContainer& scene = *ContextOf(level).Container();

    // Injected though inactive, by its own object's container.
    EXPECT_EQ(panel.bus, &object.Bus());
    EXPECT_EQ(&panel.hinge->level, &scene.Resolve<Level>());
    EXPECT_EQ(object.Parent(), &scene);
    EXPECT_EQ(object.ContextName(), "object context of 'Leaf'");
    // Its own signals stay on its bus; the others reach the level's.
    EXPECT_TRUE(object.Bus().IsDeclared<KnockSignal>());
    EXPECT_FALSE(scene.Bus().IsDeclared<KnockSignal>());
    journal.clear();
    // The object's bus does not declare DoorOpenedSignal, so the signal passes up to the scene's
    // bus, where Level hears it with the 7 intact.
    panel.bus->Fire(DoorOpenedSignal{7});
    EXPECT_THAT(journal, ElementsAre("Level.OnDoorOpened 7"));
    // Lookups go upwards only: the scene does not see what an object context below it binds.
    EXPECT_THROW(scene.Resolve<Hinge>(), DiException);
}

TEST_F(ContextsTest, ObjectContextIsTornDownWhenItsObjectIsDestroyed) {
    CreateProject();
    Scene level = Scenes::LoadScene("level");
    SceneObject& leaf = *level.GetRootGameObjects()[1]->Find("Leaf");
    DiContainer& scene = *ContextOf(level).Container();
    journal.clear();
    // Destroy only marks the object; the teardown happens in the Step that follows. The journal
    // then holds the hinge and the panel but no Level line, as the scene's container is untouched.
    Object::Destroy(&leaf);
    Step();
    EXPECT_THAT(journal, ElementsAre("Hinge.Dispose", "DoorLeaf.delete"));
    EXPECT_FALSE(scene.IsDisposed());
}

// The failure leaves the scene loaded with a null container, and the reason goes to the log under
// the context's name.
TEST_F(ContextsTest, AFailingSceneContextIsLoggedAndTheSceneStillLoads) {
    WriteContent("scenes/broken.json", R"({"objects": [
        {"name": "Context", "components": [{"type": "SceneContext", "installers": ["NoSuchInstaller"]}]}]})");
    CreateProject();
    Scene broken = Scenes::LoadScene("broken");
    EXPECT_TRUE(broken.isLoaded());
    EXPECT_EQ(ContextOf(broken).Container(), nullptr);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(logs().empty());
    EXPECT_EQ(logs().back().context, "scene context of 'broken'");
    EXPECT_THAT(logs().back().message, HasSubstr("Unknown installer \"NoSuchInstaller\""));
}

// An installer listed twice binds everything twice: the context is refused
// at once, naming it, instead of failing at some later lookup.
TEST_F(ContextsTest, ASceneContextListingAnInstallerTwiceIsNotBuilt) {
    // The first installer is valid and listed once, so the repeated ToolInstaller alone causes the
    // refusal, and the message must name it.
    WriteContent("scenes/twice.json", R"({"objects": [
        {"name": "Context", "components": [{"type": "SceneContext",
                                            "installers": ["LevelInstaller", "ToolInstaller", "ToolInstaller"]}]}]})");
    CreateProject();
    Scene twice = Scenes::LoadScene("twice");
    EXPECT_TRUE(twice.isLoaded());
    EXPECT_EQ(ContextOf(twice).Container(), nullptr);
    ASSERT_FALSE(logs().empty());
    EXPECT_EQ(logs().back().context, "scene context of 'twice'");
    EXPECT_THAT(logs().back().message, HasSubstr("lists the installer 'ToolInstaller' twice"));
}

// The game refuses a level whose context fails; a handler that declines
// leaves the failure to the log as before.
TEST_F(ContextsTest, TheSceneFailureHandlerMayTakeOverAFailingContext) {
    WriteContent("scenes/broken.json", R"({"objects": [
        {"name": "Context", "components": [{"type": "SceneContext", "installers": ["NoSuchInstaller"]}]}]})");
    ProjectContext& project = CreateProject();
    std::vector<std::string> taken;
    bool take = true;
    // Returning true takes the failure over and keeps it out of the log; returning false leaves
    // the logging in place. The handler captures take by reference, so the test can change its
    // answer without setting it again.
    project.SetSceneFailureHandler([&](Scene scene, const std::string& error) {
        taken.push_back(scene.name() + ": " + error);
        return take;
    });
    // Counted before the load, so that earlier entries do not disturb the check that the
    // taken-over failure adds none.
    const std::size_t logged = logs().size();
    Scene broken = Scenes::LoadScene("broken");
    EXPECT_EQ(ContextOf(broken).Container(), nullptr);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_THAT(taken[0], HasSubstr("broken: "));
    EXPECT_THAT(taken[0], HasSubstr("Unknown installer \"NoSuchInstaller\""));
    EXPECT_EQ(logs().size(), logged) << "taken over, so not logged";

    // The handler is still asked and now declines, so taken grows to 2 and the log gains an entry
    // as well.
    take = false;
    Scenes::LoadScene("broken");
    EXPECT_EQ(taken.size(), 2u);
    ASSERT_GT(logs().size(), logged);
    EXPECT_EQ(logs().back().context, "scene context of 'broken'");
}

// The document names the installer object by its path from a root object, "Map/WayPoints". In the
// second document Map has no such child, so the context is not built and the message repeats the
// path.
TEST_F(ContextsTest, SceneContextRunsTheInstallersOfTheObjectsItNames) {
    WriteContent("scenes/map.json", R"({"objects": [
        {"name": "Context", "components": [{"type": "SceneContext", "installerObjects": ["Map/WayPoints"]}]},
        {"name": "Map", "children": [{"name": "WayPoints", "components": [{"type": "GraphInstaller"}]}]}]})");
    WriteContent("scenes/lacking.json", R"({"objects": [
        {"name": "Context", "components": [{"type": "SceneContext", "installerObjects": ["Map/WayPoints"]}]},
        {"name": "Map"}]})");
    CreateProject();
    Scene map = Scenes::LoadScene("map");
    ASSERT_NE(ContextOf(map).Container(), nullptr);
    // "WayPoints" can only come from the installer component on that object.
    EXPECT_EQ(ContextOf(map).Container()->Resolve<Graph>().holder, "WayPoints");

    Scene lacking = Scenes::LoadScene("lacking");
    EXPECT_EQ(ContextOf(lacking).Container(), nullptr);
    ASSERT_FALSE(logs().empty());
    EXPECT_THAT(logs().back().message, HasSubstr("names the installer object 'Map/WayPoints', which the scene lacks"));
}

TEST_F(ContextsTest, ScenesLoadedBeforeTheProjectContextGetTheirContextToo) {
    // The document names SceneContext and ObjectContext, so these types must be registered before
    // the load; no project context exists yet to have done it.
    RegisterContextComponents(host().Components());
    Scenes::LoadScene("level");
    // Without a project context nothing is injected: the door wakes alone. Creating the project
    // then builds the context of the scene already loaded, so Construct comes after Awake here and
    // Awake does not repeat.
    EXPECT_THAT(journal, ElementsAre("Door.Awake"));
    journal.clear();
    CreateProject();
    EXPECT_THAT(journal, ElementsAre("GameManager.Awake level=3", "Level.new", "Door.Construct", "Level.Initialize"));
}

TEST_F(ContextsTest, AProjectContextMadeAsASceneActivatesBuildsItBeforeItsObjectsWake) {
    RegisterContextComponents(host().Components());
    CallbackToken launcher = Scenes::sceneActivating().Add([this](Scene scene) {
        // The project is created while the scene is activating, which is early enough for
        // Door.Construct to come before Door.Awake, unlike in the test above. The check with Find
        // avoids a second Create, which would throw.
        if (ProjectContext::Find() == nullptr && scene.name() == "level") CreateProject();
    });
    Scenes::LoadScene("level");
    // Injected before the objects wake and initialised after, once.
    EXPECT_THAT(journal, ElementsAre("GameManager.Awake level=3", "Level.new", "Door.Construct", "Door.Awake",
                                     "Level.Initialize"));
}

// Both a component and an initialisable service: the engine calls Awake, while Initialize runs
// only if a container binds it under IInitializable.
class Bell : public Behaviour, public IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable>;
    void Construct(Level& level) { this->level = &level; }
    void Awake() override { Note("Bell.Awake"); }
    void Initialize() override { Note("Bell.Initialize"); }
    Level* level = nullptr;
};

TEST_F(ContextsTest, InstantiatePrefabBuildsTheTemplatesObjectContext) {
    RegisterComponent<Bell>(host().Components(), "Bell");
    CreateProject();
    InstallerRegistry& installers = ProjectContext::Find()->Installers();
    // Registers a function that makes the installer, not an installer type, and does so after the
    // project was created; it only has to be there before the template is instantiated.
    installers.Register("BellInstaller", [] {
        return std::make_unique<di_test::LambdaInstaller>([](DiContainer& c) {
            // Finds the Bell that the template already put on the context object instead of making
            // another. Binding its interfaces is what brings the Initialize call.
            c.BindInterfacesAndSelfTo<Bell>().FromComponentOnRoot().AsSingle();
        });
    });
    Scene level = Scenes::LoadScene("level");
    DiContainer& scene = *ContextOf(level).Container();
    Template bell = Template::Parse(
        R"({"objects": [{"name": "Bell", "components": [{"type": "ObjectContext", "installers": ["BellInstaller"]},
                                                         {"type": "Bell"}]}]})",
        "bell");
    // Clears the lines from loading the level, so that the next check sees only the template's own
    // start: one Awake, then one Initialize.
    journal.clear();

    SceneObject& made = scene.InstantiatePrefab(bell);
    EXPECT_THAT(journal, ElementsAre("Bell.Awake", "Bell.Initialize"));
    Bell& component = *made.GetComponent<Bell>();
    // The template's context does not bind Level; it comes from the scene container that
    // instantiated the template and became the parent of the new context.
    EXPECT_EQ(component.level, &scene.Resolve<Level>());
    EXPECT_EQ(made.GetComponent<ObjectContext>()->Container()->Parent(), &scene);
    EXPECT_TRUE(made.activeInHierarchy());
}

}  // namespace
