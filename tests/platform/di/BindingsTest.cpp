// Bindings of plain classes: interfaces and self, ids, consumers, lazy and
// optional dependencies, arrays, instances, methods, Construct chains.

#include "DiTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::di;
using di_test::DiTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// These tests run the container on small plain classes: they bind into a DiContainer, call Build,
// resolve, and compare addresses, values or journal lines. The classes state their constructor
// dependencies in a nested Inject list and the contracts they answer to in Interfaces. Consumers
// such as Knight, Logbook and Armoury keep what they were given in public members, so a test can
// see which binding served them. Bindings are added or removed before Build and resolved after it.
class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual std::string Name() const = 0;
};

class IRepairable {
public:
    virtual ~IRepairable() = default;
    virtual int Wear() const = 0;
};

// The Interfaces list is what BindInterfacesTo and BindInterfacesAndSelfTo read. Both bases are
// polymorphic, so the IWeapon and IRepairable parts of one sword sit at different addresses.
class Sword final : public IWeapon, public IRepairable {
public:
    using Interfaces = platform::di::Interfaces<IWeapon, IRepairable>;
    std::string Name() const override { return "sword"; }
    int Wear() const override { return 3; }
};

// Without an Interfaces list, Bow is bound by naming the contract: Bind<IWeapon>().To<Bow>().
class Bow final : public IWeapon {
public:
    std::string Name() const override { return "bow"; }
};

struct Settings {
    int Limit = 0;
    std::string Title;
};

// The entries of Inject stand in the order of the constructor's parameters, and the Id entry asks
// for the string bound under "Motto", not just any string. The two references are borrowed from
// the container, while settings and motto are the knight's own copies.
class Knight {
public:
    using Inject = platform::di::Inject<IWeapon&, IRepairable&, Settings, Id<"Motto", std::string>>;
    Knight(IWeapon& weapon, IRepairable& repairable, Settings settings, std::string motto)
        : weapon(weapon), repairable(repairable), settings(std::move(settings)), motto(std::move(motto)) {}
    IWeapon& weapon;
    IRepairable& repairable;
    Settings settings;
    std::string motto;
};

// Asks for the same type and id as Knight does, so only a condition on the consumer can give the
// two different mottos.
class Squire {
public:
    using Inject = platform::di::Inject<Id<"Motto", std::string>>;
    explicit Squire(std::string motto) : motto(std::move(motto)) {}
    std::string motto;
};

// One binding serves three contracts: Sword, IWeapon and IRepairable. Had each contract made its
// own object, the address checks below would fail even though all the names and values matched.
TEST_F(DiTest, InterfacesAndSelfShareOneSingle) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<Sword>().AsSingle();
    container.BindInstance(Settings{7, "x"});
    container.Bind<std::string>().WithId("Motto").FromInstance(std::string("Honour"));
    container.Bind<Knight>().AsSingle();
    container.Build();

    Knight& knight = container.Resolve<Knight>();
    Sword& sword = container.Resolve<Sword>();
    // Each reference is compared with the sword converted to that base, because the two base parts
    // have different addresses.
    EXPECT_EQ(&knight.weapon, static_cast<IWeapon*>(&sword));
    EXPECT_EQ(&knight.repairable, static_cast<IRepairable*>(&sword));
    EXPECT_EQ(knight.settings.Limit, 7);
    EXPECT_EQ(knight.motto, "Honour");
    EXPECT_EQ(&container.Resolve<Knight>(), &knight);
}

// Resolve hands back a reference, so comparing addresses means something only while both bows are
// alive together; the test relies on the container keeping the first one when it makes the second.
TEST_F(DiTest, TransientMakesOneObjectPerRequest) {
    DiContainer container;
    container.Bind<IWeapon>().To<Bow>().AsTransient();
    container.Build();
    EXPECT_NE(&container.Resolve<IWeapon>(), &container.Resolve<IWeapon>());
}

TEST_F(DiTest, IdsAndConsumersPickTheirBinding) {
    DiContainer container;
    // This binding and the next share both type and id, and differ only in the class they may be
    // injected into. The third string has neither id nor condition.
    container.Bind<std::string>().WithId("Motto").FromInstance(std::string("for the knight")).WhenInjectedInto<Knight>();
    container.Bind<std::string>().WithId("Motto").FromInstance(std::string("for the squire")).WhenInjectedInto<Squire>();
    container.Bind<std::string>().FromInstance(std::string("plain"));
    container.BindInterfacesTo<Sword>().AsSingle();
    container.BindInstance(Settings{});
    container.Bind<Knight>().AsTransient();
    container.Bind<Squire>().AsTransient();
    container.Build();

    EXPECT_EQ(container.Resolve<Knight>().motto, "for the knight");
    EXPECT_EQ(container.Resolve<Squire>().motto, "for the squire");
    // A lookup without an id finds only the binding without one; the two "Motto" strings do not
    // make it ambiguous.
    EXPECT_EQ(container.Resolve<std::string>(), "plain");
    // A conditional binding is not visible to a plain lookup.
    EXPECT_EQ(container.TryResolve<std::string>("Motto"), nullptr);
}

// Floating-point template arguments need compiler support; without it the
// float default comes from an integer, which still exercises the conversion.
#if __cpp_nontype_template_args >= 201911L
constexpr float kScaleDefault = 2.5f;
using ScaleDependency = Optional<float, 2.5f>;
#else
// Must equal the default in ScaleDependency below, since the test compares the injected value with
// this constant. Here the integer 2 has to arrive as 2.0f.
constexpr float kScaleDefault = 2.0f;
using ScaleDependency = Optional<float, 2>;
#endif

// Shows how optional dependencies reach a constructor: one with a default value arrives as the
// plain value, bound or default, while Optional of an interface arrives as a pointer that is null
// when nothing is bound.
class Logbook {
public:
    using Inject = platform::di::Inject<Optional<int, 5>, ScaleDependency, IWeapon*, Optional<IRepairable>>;
    Logbook(int limit, float scale, IWeapon* weapon, IRepairable* repairable)
        : limit(limit), scale(scale), weapon(weapon), repairable(repairable) {}
    int limit;
    float scale;
    IWeapon* weapon;
    IRepairable* repairable;
};

// Binding the int 9 overrides the default 5. No float and no IRepairable are bound, so scale takes
// its default and repairable is null.
TEST_F(DiTest, OptionalDependenciesFallBackToTheirDefault) {
    DiContainer container;
    container.BindInstance(9);
    container.Bind<IWeapon>().To<Bow>().AsSingle();
    container.Bind<Logbook>().AsSingle();
    container.Build();

    Logbook& logbook = container.Resolve<Logbook>();
    EXPECT_EQ(logbook.limit, 9);         // bound
    EXPECT_FLOAT_EQ(logbook.scale, kScaleDefault);  // default
    // ASSERT leaves the test here on null, before the next line dereferences the pointer.
    ASSERT_NE(logbook.weapon, nullptr);
    EXPECT_EQ(logbook.weapon->Name(), "bow");
    EXPECT_EQ(logbook.repairable, nullptr);
}

// Counts constructions of Expensive. It is shared by the whole process, so a test that reads it
// must reset it first.
int g_made = 0;

class Expensive {
public:
    Expensive() { ++g_made; }
    int value = 42;
};

// The Lazy wrapper is move-constructed into the member, and moving it does not create the object
// behind it.
class Tavern {
public:
    using Inject = platform::di::Inject<Lazy<Expensive>>;
    explicit Tavern(Lazy<Expensive> expensive) : expensive(std::move(expensive)) {}
    Lazy<Expensive> expensive;
};

// Tavern is NonLazy, so Build has already made it along with its Lazy member. The count of 0
// afterwards shows that neither making the holder nor Build creates Expensive.
TEST_F(DiTest, LazyResolvesOnFirstAccessOnly) {
    g_made = 0;
    DiContainer container;
    container.Bind<Expensive>().AsSingle();
    container.Bind<Tavern>().AsSingle().NonLazy();
    container.Build();

    Tavern& tavern = container.Resolve<Tavern>();
    EXPECT_EQ(g_made, 0);
    EXPECT_FALSE(tavern.expensive.IsResolved());
    // The arrow operator is the first access and creates the object.
    EXPECT_EQ(tavern.expensive->value, 42);
    // The lazy handle yields the container's own single, not a private copy, so the count stays at
    // 1 after the arrow, Get and Resolve.
    EXPECT_EQ(&tavern.expensive.Get(), &container.Resolve<Expensive>());
    EXPECT_EQ(g_made, 1);
}

// A vector of pointers and All<T> are two spellings of the same request; both arrive as a vector
// of raw pointers, which the armoury does not own.
class Armoury {
public:
    using Inject = platform::di::Inject<std::vector<IWeapon*>, All<IRepairable>>;
    Armoury(std::vector<IWeapon*> weapons, std::vector<IRepairable*> repairables)
        : weapons(std::move(weapons)), repairables(std::move(repairables)) {}
    std::vector<IWeapon*> weapons;
    std::vector<IRepairable*> repairables;
};

// The child adds its sword and its bow in binding order, then the parent's bow follows, giving
// "sword", "bow", "bow".
TEST_F(DiTest, ArraysCollectEveryBindingChildFirstThenParents) {
    DiContainer parent;
    parent.Bind<IWeapon>().To<Bow>().AsSingle();
    parent.Build();
    // The child refers to the parent, so it is declared second and destroyed first.
    DiContainer child(&parent);
    child.BindInterfacesTo<Sword>().AsSingle();
    child.Bind<IWeapon>().To<Bow>().AsSingle();
    child.Bind<Armoury>().AsSingle();
    child.Build();

    Armoury& armoury = child.Resolve<Armoury>();
    std::vector<std::string> names;
    for (IWeapon* weapon : armoury.weapons) names.push_back(weapon->Name());
    EXPECT_THAT(names, ElementsAre("sword", "bow", "bow"));
    // Two entries are called "bow", so the names alone cannot tell which came from the parent; the
    // address at index 2 does.
    EXPECT_EQ(armoury.weapons[2], &parent.Resolve<IWeapon>());
    EXPECT_EQ(armoury.repairables.size(), 1u);
    EXPECT_EQ(child.ResolveAll<IRepairable>().size(), 1u);
}

// FromInstance with a modifiable object refers to that very object, while BindInstance with a
// const one stores a copy: the address differs but the title is the same.
TEST_F(DiTest, InstancesAreReferencedOrCopied) {
    // Declared before the container, which holds a reference to it, so that it is destroyed after
    // the container.
    Bow external;
    const Settings constant{1, "const"};
    DiContainer container;
    container.Bind<IWeapon>().FromInstance(external);
    container.BindInstance(constant);
    container.Build();
    EXPECT_EQ(&container.Resolve<IWeapon>(), &external);
    EXPECT_NE(&container.Resolve<Settings>(), &constant);
    EXPECT_EQ(container.Resolve<Settings>().Title, "const");
}

TEST_F(DiTest, UnbindLetsALaterBindingReplaceOnlyThatContractAndId) {
    Bow spare;
    DiContainer container;
    container.BindInterfacesTo<Sword>().AsSingle();
    container.Bind<IWeapon>().WithId("spare").FromInstance(spare);
    // Removal works on whole bindings. The sword's single binding served IWeapon and IRepairable,
    // so the count is 1 and both contracts go, which is why IRepairable resolves to null further
    // down.
    EXPECT_EQ(container.Unbind<IWeapon>(), 1);  // the sword's binding, with its other contract
    // The "spare" binding still exists, but a call without an id does not match it, so nothing is
    // left to remove.
    EXPECT_EQ(container.Unbind<IWeapon>(), 0);
    container.Bind<IWeapon>().To<Bow>().AsSingle();
    container.Build();
    EXPECT_EQ(container.Resolve<IWeapon>().Name(), "bow");
    EXPECT_EQ(container.TryResolve<IRepairable>(), nullptr);
    EXPECT_EQ(&container.Resolve<IWeapon>("spare"), &spare);
    // After Build the bindings are fixed: the call throws instead of returning a count.
    EXPECT_THROW(container.Unbind<IWeapon>("spare"), DiException);
}

TEST_F(DiTest, MethodsAndResolveBindings) {
    DiContainer container;
    int calls = 0;
    // The method puts its call count into the result, so a second run would show as Limit 2. As a
    // single it runs on the first Resolve and its result is kept.
    container.Bind<Settings>().FromMethod([&calls] {
        ++calls;
        return Settings{calls, "made"};
    }).AsSingle();
    container.Bind<Bow>().AsSingle();
    // FromResolve forwards the request to the Bow binding above, so asking for IWeapon or for Bow
    // reaches the same object.
    container.Bind<IWeapon>().To<Bow>().FromResolve();
    container.Build();

    EXPECT_EQ(container.Resolve<Settings>().Limit, 1);
    EXPECT_EQ(container.Resolve<Settings>().Limit, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(&container.Resolve<IWeapon>(), static_cast<IWeapon*>(&container.Resolve<Bow>()));
}

// Construct chains run base-first; the container and its bus are injectable.
class Base {
public:
    // Writes the weapon's name to the journal, which proves that the argument was injected and not
    // merely that the method ran.
    void Construct(IWeapon& weapon) { di_test::Note("Base.Construct " + weapon.Name()); }
};
// Middle::Construct hides Base::Construct, so InjectBase names the class where the next Construct
// up the chain is found.
class Middle : public Base {
public:
    using InjectBase = Base;
    void Construct(platform::signals::SignalBus& bus) {
        di_test::Note("Middle.Construct");
        this->bus = &bus;
    }
    // Null until Construct has run, and therefore still null inside Leaf's constructor.
    platform::signals::SignalBus* bus = nullptr;
};
class Leaf : public Middle {
public:
    using InjectBase = Middle;
    using Inject = platform::di::Inject<DiContainer&>;
    explicit Leaf(DiContainer& container) : container(container) { di_test::Note("Leaf()"); }
    // In a Construct method the optional value stays wrapped and is read with Get, unlike the
    // plain int that Logbook's constructor takes. With no int bound, the count is 3.
    void Construct(Settings settings, Optional<int, 3> count) {
        di_test::Note("Leaf.Construct " + settings.Title + " " + std::to_string(count.Get()));
    }
    DiContainer& container;
};

TEST_F(DiTest, ConstructChainRunsBaseFirstAfterTheConstructor) {
    DiContainer container;
    container.Bind<IWeapon>().To<Bow>().AsSingle();
    container.BindInstance(Settings{0, "s"});
    container.Bind<Leaf>().AsSingle();
    container.Build();

    Leaf& leaf = container.Resolve<Leaf>();
    EXPECT_THAT(journal, ElementsAre("Leaf()", "Base.Construct bow", "Middle.Construct", "Leaf.Construct s 3"));
    EXPECT_EQ(&leaf.container, &container);
    // The test binds neither the container nor its bus; the container offers both by itself.
    EXPECT_EQ(leaf.bus, &container.Bus());
}

// Squire has no binding here. Instantiate still fills its constructor from the container, but
// hands ownership to the caller through the unique_ptr.
TEST_F(DiTest, InstantiateBuildsUnboundObjectsForTheCaller) {
    DiContainer container;
    container.Bind<std::string>().WithId("Motto").FromInstance(std::string("m"));
    container.Build();
    std::unique_ptr<Squire> squire = container.Instantiate<Squire>();
    EXPECT_EQ(squire->motto, "m");
}

}  // namespace

namespace {

class Helper {};

// Needs Helper, which its own installer binds, and IWeapon, which only the outer container binds,
// so making a Window needs a lookup that climbs from the sub-container to its parent.
class Window : public IInitializable, public IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable, IDisposable>;
    using Inject = platform::di::Inject<Helper&, IWeapon&>;
    Window(Helper& helper, IWeapon&) : helper(helper) {}
    void Initialize() override { di_test::Note("Window.Initialize"); }
    void Dispose() override { di_test::Note("Window.Dispose"); }
    Helper& helper;
};

// Binding Window as itself lets the outer container fetch it from the sub-container; binding its
// interfaces lets the sub-container run Initialize and Dispose.
class WindowInstaller : public Installer {
public:
    void InstallBindings() override {
        Container().Bind<Helper>().AsSingle();
        Container().BindInterfacesAndSelfTo<Window>().AsSingle();
    }
};

class Opener : public IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable>;
    void Initialize() override { di_test::Note("Opener.Initialize"); }
};

// The outer container knows Window but not the Helper behind it. The inner block ends the
// container's life while the fixture's journal remains readable.
TEST_F(DiTest, SubContainerOfAnInstallerKeepsItsOwnBindingsAndLifecycle) {
    {
        DiContainer container;
        container.Bind<IWeapon>().To<Bow>().AsSingle();
        container.Bind<Window>().FromSubContainerInstaller<WindowInstaller>().AsSingle().NonLazy();
        container.BindInterfacesTo<Opener>().AsSingle();
        container.Build();
        // The sub-container starts with its parent, after the parent's own objects.
        EXPECT_THAT(journal, ElementsAre("Opener.Initialize", "Window.Initialize"));
        EXPECT_EQ(container.TryResolve<Helper>(), nullptr);
        EXPECT_NE(&container.Resolve<Window>().helper, nullptr);
        // Drops the start-up lines, so that the check after the block sees only what tearing down
        // the container wrote: one Dispose, passed on to the sub-container.
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("Window.Dispose"));
}

}  // namespace
