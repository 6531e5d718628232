// What a broken composition reports: missing, ambiguous and circular
// dependencies, found when the container is built (without making anything)
// or when something is resolved.

#include "DiTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace platform::di;
using di_test::DiTest;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// What Pathfinder needs. Two implementations exist so that a test can leave it unbound, bind it
// once, or bind it twice and get an ambiguity.
class IMap {
public:
    virtual ~IMap() = default;
    virtual int Size() const = 0;
};
class Map final : public IMap {
public:
    int Size() const override { return 1; }
};
class OtherMap final : public IMap {
public:
    int Size() const override { return 2; }
};

// Counts constructor runs of Pathfinder and Scout together. It is shared by the whole test
// program, so a test that reads it has to zero it first.
int g_validatedMade = 0;

class Pathfinder {
public:
    using Inject = platform::di::Inject<IMap&>;
    explicit Pathfinder(IMap&) { ++g_validatedMade; }
};

// Sits one step above Pathfinder, so a failure to find IMap has a chain of two types under
// construction to report.
class Scout {
public:
    using Inject = platform::di::Inject<Pathfinder&>;
    explicit Scout(Pathfinder&) { ++g_validatedMade; }
};

// Turns the outcome of Build into text: the message of a DiException, or "(built)" when nothing is
// thrown. A test that expects an error then fails with a readable mismatch instead of an uncaught
// exception. Exceptions of other types pass through.
std::string BuildError(DiContainer& container) {
    try {
        container.Build();
    } catch (const DiException& error) {
        return error.what();
    }
    return "(built)";
}

TEST_F(DiTest, MissingBindingNamesTheWantedTypeAndTheTypeBeingBuilt) {
    g_validatedMade = 0;
    DiContainer container;
    // IMap stays unbound on purpose. Pathfinder's Inject list is enough for Build to see the gap,
    // with no constructor call, which is why the counter stays at 0.
    container.Bind<Pathfinder>().AsSingle();
    const std::string message = BuildError(container);
    EXPECT_THAT(message, AllOf(HasSubstr("No binding for '(anonymous namespace)::IMap' needed by "
                                         "'(anonymous namespace)::Pathfinder'")));
    EXPECT_EQ(g_validatedMade, 0);  // validation makes nothing
}

TEST_F(DiTest, MissingBindingAtResolveNamesTheChain) {
    DiContainer container;
    container.Bind<Scout>().AsSingle();
    // FromMethod hides what it needs from validation, so the fault shows at resolve.
    container.Bind<Pathfinder>().FromMethod([](DiContainer& c) { return c.Instantiate<Pathfinder>(); });
    container.Build();
    try {
        // Making Scout asks for Pathfinder, whose method calls Instantiate, which then asks for
        // IMap. The message names the failing pair and also the types being made at that moment,
        // outermost first.
        container.Resolve<Scout>();
        FAIL() << "expected a DiException";
    } catch (const DiException& error) {
        EXPECT_THAT(error.what(), HasSubstr("No binding for '(anonymous namespace)::IMap' needed by "
                                            "'(anonymous namespace)::Pathfinder'"));
        EXPECT_THAT(error.what(), HasSubstr("(while making '(anonymous namespace)::Scout' -> "
                                            "'(anonymous namespace)::Pathfinder')"));
    }
}

// Both bindings offer the same contract, IMap, while Pathfinder wants exactly one. The message
// counts the matches and describes each by the class it would construct, so the reader can tell
// which binding to drop.
TEST_F(DiTest, AmbiguousBindingListsTheCandidates) {
    DiContainer container;
    container.Bind<IMap>().To<Map>().AsSingle();
    container.Bind<IMap>().To<OtherMap>().AsSingle();
    container.Bind<Pathfinder>().AsSingle();
    EXPECT_THAT(BuildError(container),
                AllOf(HasSubstr("Ambiguous binding for '(anonymous namespace)::IMap' needed by "
                                "'(anonymous namespace)::Pathfinder': 2 bindings match"),
                      HasSubstr("new (anonymous namespace)::Map"), HasSubstr("new (anonymous namespace)::OtherMap")));
}

// Declared ahead because Egg's Inject list names Hen before Hen is defined. The two need each
// other as constructor arguments, so neither can be made first.
class Hen;
class Egg {
public:
    using Inject = platform::di::Inject<Hen&>;
    explicit Egg(Hen&) {}
};
class Hen {
public:
    using Inject = platform::di::Inject<Egg&>;
    explicit Hen(Egg&) {}
};
// Takes a Lazy<Egg> instead of an Egg&, so its constructor can finish before any Egg exists. The
// Egg is looked up when Get is called.
class LazyHen {
public:
    using Inject = platform::di::Inject<Lazy<Egg>>;
    explicit LazyHen(Lazy<Egg> egg) : egg(std::move(egg)) {}
    Lazy<Egg> egg;
};

// The loop is found from the Inject lists while building. The chain starts at Egg and repeats it
// at the end, so the closing link is visible.
TEST_F(DiTest, CircularDependencyNamesTheChain) {
    DiContainer container;
    container.Bind<Egg>().AsSingle();
    container.Bind<Hen>().AsSingle();
    EXPECT_THAT(BuildError(container), HasSubstr("Circular dependency: '(anonymous namespace)::Egg' -> "
                                                 "'(anonymous namespace)::Hen' -> '(anonymous namespace)::Egg'"));
}

class LazyEgg {
public:
    using Inject = platform::di::Inject<LazyHen&>;
    explicit LazyEgg(LazyHen&) {}
};

TEST_F(DiTest, LazyBreaksACycle) {
    DiContainer container;
    container.Bind<LazyHen>().AsSingle();
    container.Bind<Egg>().FromMethod([](DiContainer& c) { return reinterpret_cast<Egg*>(&c.Resolve<LazyEgg>()); });
    container.Bind<LazyEgg>().AsSingle();
    container.Build();
    // By the time Get runs, the LazyHen single is complete. The Egg lookup leads to LazyEgg, whose
    // LazyHen& is met by that existing single, so the loop ends instead of starting a second
    // construction.
    EXPECT_NO_THROW(container.Resolve<LazyHen>().egg.Get());
}

TEST_F(DiTest, CircularDependencyAtResolveNamesTheChain) {
    // FromMethod hides its dependencies from validation; the cycle shows at resolve.
    DiContainer container;
    container.Bind<Hen>().AsSingle();
    container.Bind<Egg>().FromMethod([](DiContainer& c) { return std::make_unique<Egg>(c.Resolve<Hen>()); }).AsSingle();
    container.Build();
    try {
        // Hen is still under construction when Egg's method asks for it again. The resolve has to
        // notice this and throw, as it would otherwise recurse without end. The chain starts at
        // Hen, the type resolved first.
        container.Resolve<Hen>();
        FAIL() << "expected a DiException";
    } catch (const DiException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Circular dependency: '(anonymous namespace)::Hen' -> "
                                            "'(anonymous namespace)::Egg' -> '(anonymous namespace)::Hen'"));
    }
}

// The constructor wants an int and there is no Inject list, so the container has no way to know
// what to pass.
class NoList {
public:
    explicit NoList(int) {}
};

// One Build call must report all the faults in a single message instead of stopping at the first,
// so the checks below look for several separate texts in the same string.
TEST_F(DiTest, ValidationListsEveryProblemOfTheContainer) {
    DiContainer container;
    container.Bind<IMap>().AsSingle();                   // abstract, no To<T>()
    container.Bind<NoList>().AsSingle();                 // cannot be built
    container.Bind<Pathfinder>().AsSingle();             // IMap has no implementation... and is ambiguous below
    container.Bind<Map>().AsSingle();
    container.Bind<IMap, Map>().To<Map>().AsSingle();    // a second single of Map
    const std::string message = BuildError(container);
    EXPECT_THAT(message, HasSubstr("Invalid bindings in container:"));
    EXPECT_THAT(message, HasSubstr("'(anonymous namespace)::IMap' is abstract"));
    EXPECT_THAT(message, HasSubstr("declares no `using Inject"));
    EXPECT_THAT(message, HasSubstr("'(anonymous namespace)::Map' is bound as a single twice"));
    // Pathfinder's need matches two bindings: the bare IMap one and the one that maps IMap to Map.
    // The first counts as a candidate although it is reported as abstract too.
    EXPECT_THAT(message, HasSubstr("Ambiguous binding for '(anonymous namespace)::IMap'"));
}

TEST_F(DiTest, ValidateChecksABuiltContextAndItsChildren) {
    DiContainer container;
    container.Bind<IMap>().To<Map>().AsSingle();
    container.Bind<Pathfinder>().AsSingle();
    container.Build();
    // Validate may be called again after a successful Build. With Map bound for the IMap that
    // Pathfinder needs, it finds nothing to report.
    EXPECT_NO_THROW(container.Validate());
}

TEST_F(DiTest, BindingAfterBuildAndResolvingFromADisposedContainerFail) {
    DiContainer container;
    container.Build();
    // Build closes the binding phase, so Bind itself throws, before a target or scope is chosen.
    EXPECT_THROW(container.Bind<Map>(), DiException);
    container.Dispose();
    EXPECT_THAT([&] { container.Resolve<Map>(); }, ::testing::Throws<DiException>());
}

}  // namespace
