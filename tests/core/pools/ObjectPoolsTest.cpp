// Object pools on the container's memory pools: one pool per template, items
// switched and told on spawn and return, clearing, and the cleanable pool.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/CleanablePool.h"
#include "core/pools/ComponentFromPrefabFactory.h"
#include "core/pools/CustomMemoryPool.h"
#include "core/pools/CustomPrefabPool.h"
#include "core/runtime/Exceptions.h"
#include "core/pools/ICustomPrefabPoolable.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "tests/core/LogTestSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

namespace {

using platform::di::DiContainer;
using platform::di::MemoryPoolSettings;
using platform::engine::Behaviour;
using platform::engine::Object;
using platform::engine::ObjectRef;
using platform::engine::SceneObject;
using platform::engine::Template;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The pooled components are made by the container and have no link to the test, so their hooks
// write through this pointer. While it is null, lines are dropped.
std::vector<std::string>* g_journal = nullptr;
void Note(const std::string& line) {
    if (g_journal != nullptr) g_journal->push_back(line);
}

// Reads the file on every call, so two calls with one name give separate objects that the pools
// must still treat as one template.
Template Fixture(const std::string& name) {
    return Template::LoadFile(test_support::FixtureDir("core_pools") / (name + ".json"));
}

// Something the container hands to the pooled components.
struct Sky {
    int id = 7;
};

// Reads its own template's name from the document, the way a game
// component names the template it belongs to.
class TemplateAware : public Behaviour {
public:
    // Without a "template" field the member stays a default Template, and GetPrefab of the derived
    // classes would then name no pool.
    void ReadFields(const nlohmann::json& fields) override {
        if (auto it = fields.find("template"); it != fields.end()) _prefab = Fixture(it->get<std::string>());
    }
    const Template& Prefab() const { return _prefab; }
    // Read at the moment a hook runs, so the journal shows whether the object was switched before
    // or after the hook.
    std::string State() const { return gameObject().activeSelf() ? "on" : "off"; }

private:
    Template _prefab;
};

// The item for pools that spawn without a parameter. Its hooks write to the journal, and Construct
// receives the shared Sky from the container.
class Spark final : public TemplateAware, public core::ICustomPrefabPoolable<> {
public:
    void Construct(Sky& sky) { this->sky = &sky; }
    const Template& GetPrefab() const override { return Prefab(); }
    void OnSpawn() override { Note("spawn " + State()); }
    void OnDespawn() override { Note("despawn " + State()); }
    // Stays null unless the container calls Construct, which is how a test sees that an item was
    // injected.
    Sky* sky = nullptr;
};

struct SmokeSettings {
    int Size = 0;
};

// The item for pools that spawn with a parameter. Reinitialize is no override: it is a method of
// this class that the pool calls with the same settings before OnSpawn.
class Smoke final : public TemplateAware, public core::ICustomPrefabPoolable<SmokeSettings> {
public:
    const Template& GetPrefab() const override { return Prefab(); }
    void Reinitialize(const SmokeSettings& settings) { Note("reinitialize " + std::to_string(settings.Size)); }
    void OnSpawn(const SmokeSettings& settings) override { Note("spawn " + State() + " " + std::to_string(settings.Size)); }
    void OnDespawn() override { Note("despawn " + State()); }
};

class Flash final : public Behaviour {
public:
    // The first three arguments are the spawn parameters, which reach Reinitialize in the same
    // order; the last is the item type.
    class Pool : public core::CleanablePool<int, std::string, float, Flash> {};
    void Reinitialize(int count, std::string label, float seconds) {
        // The cast keeps the journal short: 1.0f is written as "1" and not as "1.000000".
        Note("flash " + std::to_string(count) + " " + label + " " + std::to_string(static_cast<int>(seconds)));
    }
};

// Outlives the host, so hooks run by its teardown can still write.
struct PoolTestState {
    // The recorder has to be declared before the log handler, which is built from it. The journal
    // pointer is set in the body, when the vector already exists.
    PoolTestState() : recorder(std::make_shared<core_test::HostRecorder>()), scopedLog(recorder) { g_journal = &journal; }
    ~PoolTestState() { g_journal = nullptr; }
    std::vector<std::string> journal;
    std::shared_ptr<core_test::HostRecorder> recorder;
    platform::log::ScopedLogHandler scopedLog;
};

// Bases are built in the order listed and destroyed in reverse, so the state must stay first to be
// there before the host starts and after it ends.
class ObjectPoolsTest : protected PoolTestState, public test_support::HostFixture {
protected:
    ObjectPoolsTest() {
        platform::di::RegisterComponent<Spark>(host().Components(), "Spark");
        platform::di::RegisterComponent<Smoke>(host().Components(), "Smoke");
        platform::di::RegisterComponent<Flash>(host().Components(), "Flash");
        // Bindings have to be in place before Build, so a test that needs others makes a container
        // of its own.
        container.Bind<Sky>().AsSingle();
        container.Build();
    }

    // Picks out the warnings, so other log lines cannot disturb an exact comparison.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& line : recorder->Lines) {
            if (line.Type == platform::log::LogType::Warning) warnings.push_back(line.Message);
        }
        return warnings;
    }

    static MemoryPoolSettings InitialSize(int size) {
        MemoryPoolSettings settings;
        settings.InitialSize = size;
        return settings;
    }

    // Declared in the fixture, so it outlives the pools, which are locals of the tests and are
    // built from it.
    DiContainer container;
    SceneObject& fxRoot = SceneObject::Create("Fx");
};

TEST_F(ObjectPoolsTest, ReturnedItemIsHandedOutAgainSwitchedOffInBetween) {
    core::CustomPrefabPool<Spark> pools(container, {}, &fxRoot);
    const Template spark = Fixture("Spark");

    Spark* first = pools.Spawn(spark);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().parent(), &fxRoot);
    EXPECT_EQ(first->sky, &container.Resolve<Sky>());  // made through the container

    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    // Moved away while in use; Despawn has to bring it back under the pool's parent as well as
    // switch it off.
    first->gameObject().SetParent(&elsewhere);
    pools.Despawn(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().parent(), &fxRoot);

    Spark* again = pools.Spawn(spark);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    pools.Despawn(again);

    // In both directions the object is switched first and told afterwards: on before OnSpawn, off
    // before OnDespawn.
    EXPECT_THAT(journal, ElementsAre("spawn on", "despawn off", "spawn on", "despawn off"));
    EXPECT_THAT(Warnings(), IsEmpty());  // the form without a parameter warms up silently
    // One child after two spawns: the second was served by the returned item.
    EXPECT_EQ(fxRoot.childCount(), 1);
}

TEST_F(ObjectPoolsTest, EachItemGoesBackToThePoolOfItsOwnTemplate) {
    core::CustomPrefabPool<Spark> pools(container, {}, &fxRoot);
    const Template spark = Fixture("Spark");
    const Template bigSpark = Fixture("BigSpark");

    Spark* small = pools.Spawn(spark);
    Spark* big = pools.Spawn(bigSpark);
    ASSERT_NE(small, big);
    // Despawn is given no template, so the item's own GetPrefab has to lead it to the right pool.
    pools.Despawn(big);
    pools.Despawn(small);

    // A template read again from its file is the same template.
    EXPECT_EQ(pools.Spawn(Fixture("BigSpark")), big);
    EXPECT_EQ(pools.Spawn(spark), small);
    EXPECT_EQ(fxRoot.childCount(), 2);
}

TEST_F(ObjectPoolsTest, RefusedReturnsChangeNothing) {
    core::CustomPrefabPool<Spark> pools(container, {}, &fxRoot);
    const Template spark = Fixture("Spark");
    Spark* item = pools.Spawn(spark);
    pools.Despawn(item);
    // Drops the lines of the valid spawn and return, so that any line found at the end comes from
    // a refused call.
    journal.clear();

    // If a second return were accepted, the item would be kept twice and later handed to two users
    // at once.
    EXPECT_THROW(pools.Despawn(item), platform::di::DiException);  // already kept
    EXPECT_THROW(pools.Despawn(nullptr), core::ArgumentNullException);

    // An item of a template that has no pool in this set.
    Spark& stranger = container.InstantiatePrefabForComponent<Spark>(Fixture("BigSpark"));
    // The lookup fails before the item is touched: it stays on and its OnDespawn does not run.
    EXPECT_THROW(pools.Despawn(&stranger), core::KeyNotFoundException);
    EXPECT_TRUE(stranger.gameObject().activeSelf());

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(pools.Spawn(spark), item);  // the kept item is still there, once
    // The stranger was made without a parent, so it does not count here.
    EXPECT_EQ(fxRoot.childCount(), 1);
}

TEST_F(ObjectPoolsTest, ColdSpawnWithAParameterWarnsOnceAndStillAnswers) {
    core::CustomPrefabPool<SmokeSettings, Smoke> pools(container, {}, &fxRoot);
    const Template smoke = Fixture("Smoke");

    Smoke* first = pools.Spawn(smoke, {3});
    ASSERT_NE(first, nullptr);
    // No item is free, so another is made, but the pool now exists. The warning is about a missing
    // pool and not about a missing item, so it is not repeated.
    Smoke* second = pools.Spawn(smoke, {4});
    EXPECT_NE(second, first);
    EXPECT_THAT(Warnings(), ElementsAre("[Warning] Smoke is cold. Warmup it first."));

    pools.Despawn(first);
    EXPECT_EQ(pools.Spawn(smoke, {5}), first);
    // The item's own Reinitialize first, then it is on for OnSpawn; on return
    // the parameter form is off before OnDespawn.
    EXPECT_THAT(journal, ElementsAre("reinitialize 3", "spawn on 3", "reinitialize 4", "spawn on 4", "despawn off",
                                     "reinitialize 5", "spawn on 5"));
}

TEST_F(ObjectPoolsTest, WarmUpMakesOnePoolWithTheSetsSettings) {
    core::CustomPrefabPool<SmokeSettings, Smoke> pools(container, InitialSize(2), &fxRoot);
    const Template smoke = Fixture("Smoke");

    pools.WarmUp(smoke);
    pools.WarmUp(smoke);
    // Two and not four: the second WarmUp finds the pool and adds nothing. The check must stop the
    // test, because the children are read by index next.
    ASSERT_EQ(fxRoot.childCount(), 2);
    EXPECT_FALSE(fxRoot.GetChild(0).activeSelf());
    EXPECT_FALSE(fxRoot.GetChild(1).activeSelf());

    pools.Spawn(smoke, {1});
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_EQ(fxRoot.childCount(), 2);  // an initial item was handed out
}

TEST_F(ObjectPoolsTest, ClearReleasesKeptItemsAndTheNextSpawnMakesAFreshPool) {
    core::CustomPrefabPool<SmokeSettings, Smoke> pools(container, InitialSize(2), &fxRoot);
    const Template smoke = Fixture("Smoke");
    pools.WarmUp(smoke);
    // Takes one of the two warmed items, which leaves one kept and one out when Clear runs.
    Smoke* out = pools.Spawn(smoke, {1});
    const ObjectRef<Smoke> outRef(out);

    pools.Clear();
    // The kept item is gone only after a step.
    Step();
    ASSERT_EQ(fxRoot.childCount(), 1);  // the kept item went, the one out stayed
    EXPECT_EQ(&fxRoot.GetChild(0), &out->gameObject());
    EXPECT_TRUE(out->gameObject().activeSelf());

    // Clear forgot the pool itself, so an item that was out has nowhere to return to and stays
    // with whoever holds it.
    EXPECT_THROW(pools.Despawn(out), core::KeyNotFoundException);
    Smoke* fresh = pools.Spawn(smoke, {2});
    EXPECT_NE(fresh, out);
    // WarmUp had kept the first spawn silent, so this one warning belongs to the spawn after
    // Clear.
    EXPECT_EQ(Warnings().size(), 1u);  // cold again
    // The old item that is still out plus the two initial items of the new pool make 3.
    EXPECT_EQ(fxRoot.childCount(), 3);
    EXPECT_NE(outRef.Get(), nullptr);
}

TEST_F(ObjectPoolsTest, FactoryMakesInjectedItemsUnderItsParent) {
    core::ComponentFromPrefabFactory<Spark> factory(Fixture("Spark"), container, &fxRoot);
    Spark* item = factory.Create();
    EXPECT_EQ(item->gameObject().parent(), &fxRoot);
    EXPECT_EQ(item->sky, &container.Resolve<Sky>());

    // A null parent is allowed and puts the item at the root of the scene.
    core::ComponentFromPrefabFactory<Spark> rootFactory(Fixture("Spark"), container, nullptr);
    EXPECT_EQ(rootFactory.Create()->gameObject().parent(), nullptr);

    SceneObject& doomed = SceneObject::Create("Doomed");
    core::ComponentFromPrefabFactory<Spark> orphan(Fixture("Spark"), container, &doomed);
    Object::DestroyImmediate(&doomed);
    // A parent that was given and then destroyed is not the same as none: Create refuses instead
    // of making a root object.
    EXPECT_THROW(orphan.Create(), core::InvalidOperationException);
}

TEST_F(ObjectPoolsTest, DisposingACleanablePoolReturnsItsItemsThenReleasesThemAll) {
    // The fixture's container is already built, so the memory pool is bound in a separate one.
    DiContainer flashes;
    // With an initial size of 1, a gets the item made in advance and the pool grows for b, c and
    // d.
    flashes.BindMemoryPool<Flash::Pool>().WithInitialSize(1).FromComponentInNewPrefab(Fixture("Flash")).UnderTransformGroup(
        "Flashes");
    flashes.Build();
    Flash::Pool& pool = flashes.Resolve<Flash::Pool>();
    Flash* a = pool.Spawn(1, "a", 1.0f);
    Flash* b = pool.Spawn(2, "b", 2.0f);
    Flash* c = pool.Spawn(3, "c", 3.0f);
    Flash* d = pool.Spawn(4, "d", 4.0f);
    pool.Despawn(b);
    // The group object is made by the binding, so the test learns it from an item.
    SceneObject* home = a->gameObject().parent();
    ASSERT_NE(home, nullptr);
    c->gameObject().SetParent(&fxRoot);
    // Leaves the pool with an active item that no longer exists, which Dispose has to pass over.
    Object::DestroyImmediate(&d->gameObject());  // gone while out
    // Taken while the pointers are still good; d is left out because it is already destroyed.
    const std::vector<ObjectRef<Flash>> refs = {a, b, c};

    flashes.Dispose();
    EXPECT_EQ(pool.NumActive(), 0);
    EXPECT_EQ(pool.NumInactive(), 0);
    // Returned before they were released: off and back under their parent.
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_EQ(c->gameObject().parent(), home);
    Step();
    for (const auto& ref : refs) EXPECT_EQ(ref.Get(), nullptr);
    // One line per spawn: making the initial item does not call Reinitialize.
    EXPECT_THAT(journal, ElementsAre("flash 1 a 1", "flash 2 b 2", "flash 3 c 3", "flash 4 d 4"));
}

}  // namespace
