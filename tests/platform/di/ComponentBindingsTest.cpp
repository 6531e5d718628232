// Bindings of components: made on new objects, found on, below, above or
// around the context object, made from templates.

#include "DiTestSupport.h"

#include "platform/di/ComponentRegistration.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform::di;
using namespace platform::engine;
using di_test::DiTest;
using di_test::FunctionInstaller;
using di_test::Note;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// These tests bind engine components, which live on scene objects, and check where each one is
// made or found and that it is injected before it wakes. Components write to the journal from
// Construct and Awake, so the order of the lines proves the order of the calls. Tests of new
// objects and templates use a bare container, while LookupTest builds an object context on a small
// tree, because its lookups start from a context object.
struct Clock {
    int now = 12;
};

// Records in Awake whether the clock was already there, so injecting too late would show as
// "clock=null" instead of crashing the test.
class Manager : public Behaviour {
public:
    void Construct(Clock& clock) {
        this->clock = &clock;
        Note("Manager.Construct");
    }
    void Awake() override { Note("Manager.Awake clock=" + std::string(clock != nullptr ? "set" : "null")); }
    Clock* clock = nullptr;
};

// NonLazy makes the object during Build, so both journal lines come from there; the later Resolve
// returns the same manager and adds none.
TEST_F(DiTest, NewComponentOnNewObjectIsNamedAndInjectedBeforeAwake) {
    DiContainer container;
    container.Bind<Clock>().AsSingle();
    container.Bind<Manager>().FromNewComponentOnNewGameObject().WithGameObjectName("GameManager").AsSingle().NonLazy();
    container.Build();

    Manager& manager = container.Resolve<Manager>();
    EXPECT_EQ(manager.gameObject().name(), "GameManager");
    EXPECT_TRUE(manager.gameObject().activeInHierarchy());
    // This container belongs to no context object, so the new object gets no parent.
    EXPECT_EQ(manager.gameObject().parent(), nullptr);
    EXPECT_THAT(journal, ElementsAre("Manager.Construct", "Manager.Awake clock=set"));
}

// Not derived from Component, so finding one on an object means testing each component for this
// interface.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual std::string Label() const = 0;
};

class Marker : public Component, public IMarker {
public:
    explicit Marker(std::string label = {}) : label(std::move(label)) {}
    std::string Label() const override { return label; }
    std::string label;
};

// An object "Root" with an object context, "Root/Shown" and an inactive "Root/Hidden".
class LookupTest : public DiTest {
protected:
    // Leaves the object context attached but not yet built, so that each test can still choose its
    // bindings. The parent container has to be built before BuildContext injects through it.
    LookupTest() : root(SceneObject::Create("Root")) {
        root.AddComponent<Marker>("root");
        SceneObject& shown = SceneObject::Create("Shown");
        shown.SetParent(&root);
        shown.AddComponent<Marker>("shown");
        SceneObject& hidden = SceneObject::Create("Hidden");
        hidden.SetParent(&root);
        hidden.SetActive(false);
        hidden.AddComponent<Marker>("hidden");
        root.AddComponent<ObjectContext>();
        parent.Build();
    }
    // Builds the object context with these bindings and answers its container.
    DiContainer& BuildContext(std::function<void(DiContainer&)> install) {
        // The installer must be on the root before the injection, because InjectGameObject is what
        // builds the context, and the context runs the installers it finds then.
        root.AddComponent<FunctionInstaller>(std::move(install));
        parent.InjectGameObject(root);
        // Container is dereferenced at once, so this works only for bindings that let the context
        // build.
        return *root.GetComponent<ObjectContext>()->Container();
    }
    // Keeps the order of the markers, which the tests compare as well as the labels.
    static std::vector<std::string> Labels(const std::vector<IMarker*>& markers) {
        std::vector<std::string> labels;
        for (IMarker* marker : markers) labels.push_back(marker->Label());
        return labels;
    }
    DiContainer parent;
    SceneObject& root;
};

// The search starts with the context object itself and then goes through its children, so one
// binding yields several results. Passing false leaves out "hidden", whose object is inactive.
TEST_F(LookupTest, ComponentsInChildrenIncludeInactiveOnesUnlessAsked) {
    DiContainer& context = BuildContext([](DiContainer& c) {
        c.Bind<IMarker>().FromComponentsInChildren();
        c.Bind<IMarker>().WithId("active").FromComponentsInChildren(false);
    });
    EXPECT_THAT(Labels(context.ResolveAll<IMarker>()), ElementsAre("root", "shown", "hidden"));
    EXPECT_THAT(Labels(context.ResolveAll<IMarker>("active")), ElementsAre("root", "shown"));
}

TEST_F(LookupTest, SingleComponentLookups) {
    // Find reaches the child by name although it is inactive.
    SceneObject& hidden = *root.Find("Hidden");
    DiContainer& context = BuildContext([&hidden](DiContainer& c) {
        c.Bind<Marker>().FromComponentOnRoot().AsSingle();
        c.Bind<Marker>().WithId("on").FromComponentOn(hidden);
        // The search through the parents begins at the context object, so the root's own marker is
        // the answer.
        c.Bind<IMarker>().FromComponentInParents();
        // Three markers exist in the hierarchy; a single lookup gives the first, the one on the
        // root.
        c.Bind<IMarker>().WithId("scene").FromComponentInHierarchy();
    });
    EXPECT_EQ(context.Resolve<Marker>().label, "root");
    EXPECT_EQ(context.Resolve<Marker>("on").label, "hidden");
    EXPECT_EQ(context.Resolve<IMarker>().Label(), "root");
    EXPECT_EQ(context.Resolve<IMarker>("scene").Label(), "root");
}

// No object here has a Manager, yet the context builds: the search runs on Resolve. The message
// must name both the component type and the place searched.
TEST_F(LookupTest, AMissingComponentIsAClearError) {
    DiContainer& context = BuildContext([](DiContainer& c) { c.Bind<Manager>().FromComponentInChildren(); });
    try {
        context.Resolve<Manager>();
        // Reached only if Resolve did not throw; without it the test would pass silently.
        FAIL() << "expected a DiException";
    } catch (const DiException& error) {
        EXPECT_THAT(error.what(), HasSubstr("No component '(anonymous namespace)::Manager' found in the context object "
                                            "and its children"));
    }
}

// The component is added to the context object itself, so the engine's GetComponent and the
// container's Resolve must give the same address.
TEST_F(LookupTest, NewComponentOnRootGoesOnTheContextObject) {
    DiContainer& context = BuildContext([](DiContainer& c) {
        c.Bind<Clock>().AsSingle();
        c.Bind<Manager>().FromNewComponentOnRoot().AsSingle().NonLazy();
    });
    EXPECT_EQ(root.GetComponent<Manager>(), &context.Resolve<Manager>());
    EXPECT_EQ(root.GetComponent<Manager>()->clock, &context.Resolve<Clock>());
}

// A component of a template, injected through its Construct.
class Crate : public Behaviour {
public:
    // Copies the number out of the clock, so Awake prints 12 if injection came first and would
    // print 0 otherwise.
    void Construct(Clock& clock) { seen = clock.now; }
    void Awake() override { Note("Crate.Awake seen=" + std::to_string(seen)); }
    int seen = 0;
};

TEST_F(DiTest, ComponentInNewPrefabIsInjectedBeforeItWakes) {
    // The template refers to the component by the name "Crate", which is looked up in this
    // registry.
    RegisterComponent<Crate>(host().Components(), "Crate");
    Template crate = Template::Parse(R"({"objects": [{"name": "Crate", "components": [{"type": "Crate"}]}]})", "crate");
    DiContainer container;
    container.Bind<Clock>().AsSingle();
    // The given name replaces the template's own, so the object is called "Box" and not "Crate".
    // As a transient, each Resolve makes another copy, hence two Awake lines.
    container.Bind<Crate>().FromComponentInNewPrefab(crate).WithGameObjectName("Box").AsTransient();
    container.Build();

    Crate& first = container.Resolve<Crate>();
    Crate& second = container.Resolve<Crate>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.gameObject().name(), "Box");
    EXPECT_THAT(journal, ElementsAre("Crate.Awake seen=12", "Crate.Awake seen=12"));
}

TEST_F(DiTest, ObjectsOfADestroyedComponentAreGone) {
    DiContainer container;
    container.Bind<Clock>().AsSingle();
    container.Bind<Manager>().FromNewComponentOnNewGameObject().AsSingle();
    container.Build();
    Manager& manager = container.Resolve<Manager>();
    // Destroys the object at once, so the reference manager must not be used afterwards. The
    // container still has its single on record and has to notice that the component is gone:
    // Resolve throws and TryResolve gives null.
    Object::DestroyImmediate(&manager.gameObject());
    EXPECT_THROW(container.Resolve<Manager>(), DiException);
    EXPECT_EQ(container.TryResolve<Manager>(), nullptr);
}

}  // namespace
