// Memory pools: sizes, growth, reinitialisation, refusals, clearing, and
// component items on their own objects.

#include "DiTestSupport.h"

#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/InstallerComponent.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace platform::di;
using namespace platform::engine;
using di_test::DiTest;
using di_test::Note;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Sky {
    std::string colour = "blue";
};

// Each item carries a serial number, which lets the journal show exactly which one the pool made,
// handed out, took back or destroyed.
class Bubble {
public:
    // The arguments after the item type are those of Spawn, and they have to fit the item's
    // Reinitialize.
    class Pool : public MemoryPool<Bubble, int, std::string> {
    protected:
        void OnCreated(Bubble* item) override { Note("created " + std::to_string(item->serial)); }
        void OnSpawned(Bubble* item) override { Note("spawned " + std::to_string(item->serial)); }
        void OnDespawned(Bubble* item) override { Note("despawned " + std::to_string(item->serial)); }
        void OnDestroyed(Bubble* item) override { Note("destroyed " + std::to_string(item->serial)); }
    };
    using Inject = platform::di::Inject<Sky&>;
    explicit Bubble(Sky& sky) : sky(sky), serial(++made) {}
    // Runs on each spawn, after OnSpawned. A reused item still holds the values of its last use,
    // so whatever must not carry over has to be set here.
    void Reinitialize(int size, std::string label) {
        this->size = size;
        this->label = std::move(label);
        Note("reinitialize " + std::to_string(serial) + " " + std::to_string(size) + " " + this->label);
    }
    Sky& sky;
    int serial;
    int size = 0;
    std::string label;
    static inline int made = 0;
};

class BubblePoolTest : public DiTest {
protected:
    // The counter is static and would carry on from the test before, so it is reset to make
    // serials start at 1 in each test.
    BubblePoolTest() { Bubble::made = 0; }
    // Binds Sky, lets the test configure the pool, then builds and resolves it. Call it once per
    // test, since the container accepts no bindings after Build.
    Bubble::Pool& Build(std::function<void(PoolBinder<Bubble::Pool>)> configure) {
        container.Bind<Sky>().AsSingle();
        configure(container.BindMemoryPool<Bubble::Pool>());
        container.Build();
        return container.Resolve<Bubble::Pool>();
    }
    DiContainer container;
};

TEST_F(BubblePoolTest, InitialItemsAreMadeWithThePoolAndReused) {
    Bubble::Pool& pool = Build([](auto binder) { binder.WithInitialSize(2); });
    EXPECT_THAT(journal, ElementsAre("created 1", "created 2"));
    EXPECT_EQ(pool.NumInactive(), 2);
    journal.clear();

    Bubble* first = pool.Spawn(5, "a");
    // Item 2 goes out first: kept items work as a stack, and it was the last one put in. For the
    // same reason, the item despawned below is the next one spawned.
    EXPECT_THAT(journal, ElementsAre("spawned 2", "reinitialize 2 5 a"));
    EXPECT_EQ(&first->sky, &container.Resolve<Sky>());
    pool.Despawn(first);
    Bubble* again = pool.Spawn(6, "b");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->size, 6);
    EXPECT_EQ(pool.NumTotal(), 2);
}

TEST_F(BubblePoolTest, GrowsOnDemandOneAtATimeOrByDoubling) {
    Bubble::Pool& pool = Build([](auto binder) { binder.WithInitialSize(1); });
    pool.Spawn(1, "a");
    pool.Spawn(2, "b");
    pool.Spawn(3, "c");
    EXPECT_EQ(pool.NumActive(), 3);
    // Starting from one item, the second and third spawns each add exactly one, so none is left
    // over.
    EXPECT_EQ(pool.NumInactive(), 0);

    DiContainer other;
    other.Bind<Sky>().AsSingle();
    other.BindMemoryPool<Bubble::Pool>().WithInitialSize(2).ExpandByDoubling();
    other.Build();
    auto& doubling = other.Resolve<Bubble::Pool>();
    for (int i = 0; i < 3; ++i) doubling.Spawn(i, "x");
    // The two initial items serve the first two spawns. The third finds the pool empty and doubles
    // it from 2 to 4, leaving one spare.
    EXPECT_EQ(doubling.NumTotal(), 4);
}

TEST_F(BubblePoolTest, FixedSizePoolRefusesToGrow) {
    Bubble::Pool& pool = Build([](auto binder) { binder.WithFixedSize(1); });
    pool.Spawn(1, "a");
    // The only item is out, so a second spawn would need growth. A fixed pool throws instead of
    // returning null.
    EXPECT_THAT([&] { pool.Spawn(2, "b"); }, ::testing::ThrowsMessage<DiException>(HasSubstr("may not grow")));
}

TEST_F(BubblePoolTest, DespawnRefusesItemsThatAreNotOut) {
    Bubble::Pool& pool = Build([](auto binder) { binder.WithInitialSize(1); });
    Bubble* item = pool.Spawn(1, "a");
    pool.Despawn(item);
    EXPECT_THAT([&] { pool.Despawn(item); },
                ::testing::ThrowsMessage<DiException>(HasSubstr("not out of pool")));
    Sky sky;
    // Made outside the pool, so the pool has no record of it. Both refusals leave the counts as
    // they were; accepting the same item twice could hand it to two users.
    Bubble stranger(sky);
    EXPECT_THROW(pool.Despawn(&stranger), DiException);
    EXPECT_EQ(pool.NumInactive(), 1);
    EXPECT_EQ(pool.NumActive(), 0);
}

TEST_F(BubblePoolTest, ClearReleasesKeptItemsOnlyAndMaxSizeCapsThem) {
    // The initial size may exceed the cap, which is applied when items come back. The stack hands
    // out serials 3, 2 and 1, so a is 3, b is 2 and c is 1.
    Bubble::Pool& pool = Build([](auto binder) { binder.WithInitialSize(3).WithMaxSize(2); });
    Bubble* a = pool.Spawn(1, "a");
    Bubble* b = pool.Spawn(2, "b");
    Bubble* c = pool.Spawn(3, "c");
    pool.Despawn(a);
    pool.Despawn(b);
    journal.clear();
    pool.Despawn(c);  // a third kept one is over the cap
    EXPECT_THAT(journal, ElementsAre("despawned 1", "destroyed 1"));
    journal.clear();
    // Items 3 and 2 are kept, with 2 on top, so 2 goes out and 3 is the only one left for Clear to
    // destroy.
    Bubble* out = pool.Spawn(4, "d");
    pool.Clear();
    EXPECT_EQ(pool.NumInactive(), 0);
    EXPECT_EQ(pool.NumActive(), 1);
    EXPECT_EQ(journal.back(), "destroyed 3");
    pool.Despawn(out);  // an item that was out still comes back
    EXPECT_EQ(pool.NumInactive(), 1);
}

// A pool that overrides the reinitialise step for items without one.
class Pebble {
public:
    class Pool : public MemoryPool<Pebble, int> {
    protected:
        // Replaces the default step, which would look for a Reinitialize on the item, and Pebble
        // has none. The spawn arguments come first and the item last. A weight of 4 is stored as
        // 8, which proves that this override ran.
        void Reinitialize(int weight, Pebble* item) override { item->weight = weight * 2; }
    };
    class PlainPool : public MemoryPool<Pebble, int> {};
    int weight = 0;
};

TEST_F(DiTest, APoolsReinitializeStepReplacesTheItems) {
    DiContainer container;
    container.BindMemoryPool<Pebble::Pool>();
    container.BindMemoryPool<Pebble::PlainPool>();
    container.Build();
    EXPECT_EQ(container.Resolve<Pebble::Pool>().Spawn(4)->weight, 8);
    // The missing Reinitialize doesn't stop the container from building; it is reported at the
    // first Spawn.
    EXPECT_THAT([&] { container.Resolve<Pebble::PlainPool>().Spawn(1); },
                ::testing::ThrowsMessage<DiException>(HasSubstr("has no Reinitialize taking the spawn arguments")));
}

// Component items, each on a template instance with its own sub-container.
class Hint : public Behaviour {
public:
    class Pool : public ComponentMemoryPool<Hint, std::string> {};
    // Asking for a DiContainer yields the one that injects the item, which is the item's own
    // sub-container, while Sky comes from the parent.
    void Construct(Sky& sky, DiContainer& container) {
        this->sky = &sky;
        this->container = &container;
    }
    void Reinitialize(std::string text) { this->text = std::move(text); }
    Sky* sky = nullptr;
    DiContainer* container = nullptr;
    std::string text;
};

class HintInstaller : public Installer {
public:
    using Inject = platform::di::Inject<std::string>;
    // The suffix is injected from the outer container, where the test binds "!", so an installer
    // can have dependencies of its own.
    explicit HintInstaller(std::string suffix) : suffix(std::move(suffix)) {}
    void InstallBindings() override {
        // Adds the Hint to the template's root object, since the template itself has no
        // components. NonLazy makes it when the sub-container is built, without waiting for
        // someone to resolve it.
        Container().Bind<Hint>().FromNewComponentOnRoot().AsSingle().NonLazy();
        // Binds a string in the sub-container, where it takes precedence over the parent's "!".
        // Resolving a string there gives "in the hint!", while the parent keeps its own.
        Container().BindInstance(std::string("in the hint") + suffix);
    }
    std::string suffix;
};

TEST_F(DiTest, ComponentPoolSwitchesItemsAndPutsThemBackUnderTheirParent) {
    RegisterContextComponents(host().Components());
    Template hint = Template::Parse(R"({"objects": [{"name": "Hint"}]})", "hint");
    DiContainer container;
    container.Bind<Sky>().AsSingle();
    container.BindInstance(std::string("!"));
    container.BindMemoryPool<Hint::Pool>().WithInitialSize(1).FromNewPrefabInstaller<HintInstaller>(hint).UnderTransformGroup("Hints");
    container.Build();
    Hint::Pool& pool = container.Resolve<Hint::Pool>();
    SceneObject* hints = nullptr;
    // The group is a root object of the active scene and is found by name. Its single child is the
    // initial item, kept inactive until it is spawned.
    for (SceneObject* root : Scenes::GetActiveScene().GetRootGameObjects()) {
        if (root->name() == "Hints") hints = root;
    }
    ASSERT_NE(hints, nullptr);
    ASSERT_EQ(hints->childCount(), 1);
    EXPECT_FALSE(hints->GetChild(0).activeSelf());

    Hint* item = pool.Spawn("tap here");
    EXPECT_TRUE(item->gameObject().activeInHierarchy());
    EXPECT_EQ(item->text, "tap here");
    EXPECT_EQ(item->sky, &container.Resolve<Sky>());
    ASSERT_NE(item->container, nullptr);
    EXPECT_EQ(item->container->Parent(), &container);  // its own sub-container
    EXPECT_EQ(item->container->Resolve<std::string>(), "in the hint!");

    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    // Users may move an item while it is out. Despawn switches it off and puts it back under the
    // group, so kept items don't vanish along with someone else's object.
    item->gameObject().SetParent(&elsewhere);
    pool.Despawn(item);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(item->gameObject().parent(), hints);

    // An item destroyed while kept is dropped, not handed out.
    Object::DestroyImmediate(&item->gameObject());
    Hint* fresh = pool.Spawn("again");
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->text, "again");
    // The destroyed item is no longer counted and a new one took its place, so the total is 1 and
    // not 2.
    EXPECT_EQ(pool.NumTotal(), 1);
}

}  // namespace
