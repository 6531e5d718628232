// Initialise, tick, late-tick and dispose: order, frames, and passes that
// change themselves.

#include "DiTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform::di;
using di_test::DiTest;
using di_test::Note;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes each call of its lifecycle into the journal, under its label.
template <int N>
class Part : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable, ITickable, ILateTickable, IDisposable>;
    Part() { Note(Label() + ".new"); }
    ~Part() override { Note(Label() + ".delete"); }
    void Initialize() override { Note(Label() + ".Initialize"); }
    void Tick() override {
        Note(Label() + ".Tick");
        // Runs after the note, so "P1.Tick" comes before whatever the hook itself causes to be
        // written.
        if (onTick) onTick();
    }
    void LateTick() override { Note(Label() + ".LateTick"); }
    void Dispose() override { Note(Label() + ".Dispose"); }
    // Built from N alone, so two instances of the same Part write identical lines. The transient
    // test relies on this when it expects "P3.Tick" twice.
    static std::string Label() { return "P" + std::to_string(N); }
    std::function<void()> onTick;
};

// Needs P3, so P3 is made (and its creation completes) before it.
class NeedsThree : public IInitializable, public IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable, IDisposable>;
    using Inject = platform::di::Inject<Part<3>&>;
    explicit NeedsThree(Part<3>&) { Note("N.new"); }
    void Initialize() override { Note("N.Initialize"); }
    void Dispose() override { Note("N.Dispose"); }
};

class Lazyish {
public:
    Lazyish() { Note("Lazyish.new"); }
};

// Three orders are checked here: creation follows need, Initialize follows binding order, and
// Dispose reverses creation.
TEST_F(DiTest, InitializeInBindingOrderAfterEverythingIsMadeAndDisposeInReverseCreation) {
    {
        DiContainer container;
        container.BindInterfacesTo<Part<1>>().AsSingle();
        container.BindInterfacesTo<NeedsThree>().AsSingle();
        container.Bind<Lazyish>().AsSingle();
        // Bound under its own type as well as its interfaces, because NeedsThree asks for a
        // Part<3>& and not for an interface.
        container.BindInterfacesAndSelfTo<Part<3>>().AsSingle();
        container.Build();
        // N is bound before P3, so it is initialised first although it was made later. An
        // Initialize must therefore not assume that its dependencies have been initialised, only
        // that they exist. Lazyish is absent because nothing asked for it.
        EXPECT_THAT(journal, ElementsAre("P1.new", "P3.new", "N.new",  // P3 is needed by N, so made first
                                         "P1.Initialize", "N.Initialize", "P3.Initialize"));
        journal.clear();
    }
    // Leaving the block destroys the container. All Dispose calls come before the first delete, so
    // a part can still use another while disposing. NeedsThree writes no line of its own when
    // deleted.
    EXPECT_THAT(journal, ElementsAre("N.Dispose", "P3.Dispose", "P1.Dispose",  // reverse of creation
                                     "P3.delete", "P1.delete"));
}

TEST_F(DiTest, TicksEveryFrameInBindingOrderAndLateTicksAfterAllTicks) {
    DiContainer container;
    // Part 2 is bound before part 1, so the expected order can't come from the numbers in the
    // labels.
    container.BindInterfacesTo<Part<2>>().AsSingle();
    container.BindInterfacesTo<Part<1>>().AsSingle();
    container.Build();
    journal.clear();

    Step(2);
    EXPECT_THAT(journal, ElementsAre("P2.Tick", "P1.Tick", "P2.LateTick", "P1.LateTick",  //
                                     "P2.Tick", "P1.Tick", "P2.LateTick", "P1.LateTick"));
    journal.clear();
    container.Dispose();
    // A frame after Dispose adds no lines, so disposing has also taken the parts out of the tick
    // passes. No delete appears because the container still holds them.
    Step();
    EXPECT_THAT(journal, ElementsAre("P1.Dispose", "P2.Dispose"));  // freed with the container
}

TEST_F(DiTest, NonLazySinglesAreMadeAtBuildOthersOnFirstUse) {
    DiContainer container;
    // A single with no lifecycle interface waits for its first Resolve. NonLazy, in the second
    // container, moves that creation into Build.
    container.Bind<Lazyish>().AsSingle();
    container.Build();
    EXPECT_THAT(journal, IsEmpty());
    container.Resolve<Lazyish>();
    EXPECT_THAT(journal, ElementsAre("Lazyish.new"));

    journal.clear();
    DiContainer eager;
    eager.Bind<Lazyish>().AsSingle().NonLazy();
    eager.Build();
    EXPECT_THAT(journal, ElementsAre("Lazyish.new"));
}

TEST_F(DiTest, TickableMadeDuringATickFirstTicksNextFrame) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<Part<1>>().AsSingle();
    container.Bind<Part<2>>().AsSingle();
    // FromResolve leads this contract back to the Part<2> single bound above, so there is one P2,
    // and it ticks once per frame.
    container.Bind<ITickable>().To<Part<2>>().FromResolve();
    // P2's ITickable binding is made at build; a transient tickable made later:
    container.Bind<ITickable, Part<3>>().To<Part<3>>().AsTransient();
    container.Build();
    auto& first = container.Resolve<Part<1>>();
    // The flag limits the hook to one extra part; without it, each frame would add another P3. The
    // lambda is mutable because it changes its own captured copy of the flag.
    first.onTick = [&container, done = false]() mutable {
        if (done) return;
        done = true;
        // The binding is transient, so this makes a second P3 and doesn't return the one made at
        // build.
        container.Resolve<Part<3>>();  // a new tickable, made in P1's tick
    };
    journal.clear();

    Step();
    // The P3 made at build ticks; the one made in P1's tick does not yet.
    EXPECT_THAT(journal, ElementsAre("P1.Tick", "P3.new", "P2.Tick", "P3.Tick", "P1.LateTick"));
    journal.clear();
    Step();
    // Now both P3 instances tick. Only P1 has a late tick, because P2 and P3 are bound as
    // ITickable and not as ILateTickable.
    EXPECT_THAT(journal, ElementsAre("P1.Tick", "P2.Tick", "P3.Tick", "P3.Tick", "P1.LateTick"));
}

TEST_F(DiTest, ContainerDisposedByItsOwnTickFinishesThePassSafely) {
    auto container = std::make_unique<DiContainer>();
    container->BindInterfacesAndSelfTo<Part<1>>().AsSingle();
    container->BindInterfacesTo<Part<2>>().AsSingle();
    container->Build();
    // Destroys the container from inside a call on one of its own parts. P1 and this hook are
    // still running, so freeing P1 at once would pull the object out from under its own Tick; the
    // delete has to wait for the end of the pass.
    container->Resolve<Part<1>>().onTick = [&container] { container.reset(); };
    journal.clear();

    Step();
    // P2 is not ticked any more; both are disposed, then freed after the pass.
    EXPECT_THAT(journal, ElementsAre("P1.Tick", "P2.Dispose", "P1.Dispose", "P2.delete", "P1.delete"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

class Throwing : public IInitializable, public ITickable {
public:
    using Interfaces = platform::di::Interfaces<IInitializable, ITickable>;
    void Initialize() override { throw std::runtime_error("init failed"); }
    void Tick() override { throw std::runtime_error("tick failed"); }
};

// Throwing is bound first, so its failures come before P1's calls and would stop them if the
// exception left the pass.
TEST_F(DiTest, AThrowingLifecycleCallIsLoggedAndTheOthersStillRun) {
    DiContainer container;
    container.BindInterfacesTo<Throwing>().AsSingle();
    container.BindInterfacesTo<Part<1>>().AsSingle();
    container.Build();
    Step();
    EXPECT_THAT(journal, ElementsAre("P1.new", "P1.Initialize", "P1.Tick", "P1.LateTick"));
    // One entry comes from Initialize during Build and one from Tick during Step. The context
    // names the class, which the message alone doesn't.
    ASSERT_EQ(logs().size(), 2u);
    EXPECT_EQ(logs()[0].message, "init failed");
    EXPECT_THAT(logs()[0].context, ::testing::HasSubstr("Throwing"));
    EXPECT_EQ(logs()[1].message, "tick failed");
}

TEST_F(DiTest, ChildContainersAreTornDownAndFreedBeforeTheirParent) {
    auto parent = std::make_unique<DiContainer>();
    parent->BindInterfacesTo<Part<1>>().AsSingle();
    parent->Build();
    // Declared after the parent pointer and still in scope when the parent is freed, so the child
    // has to cope with losing its parent.
    DiContainer child(parent.get());
    child.BindInterfacesTo<Part<2>>().AsSingle();
    child.Build();
    journal.clear();

    // Disposing the parent disposes the child first, because the child's parts may depend on the
    // parent's. Nothing is deleted yet.
    parent->Dispose();
    EXPECT_THAT(journal, ElementsAre("P2.Dispose", "P1.Dispose"));
    EXPECT_TRUE(child.IsDisposed());
    EXPECT_THROW(child.Resolve<ITickable>(), DiException);
    journal.clear();
    parent.reset();
    // Freeing the parent also frees the child's parts, child first, although the child container
    // object itself still exists.
    EXPECT_THAT(journal, ElementsAre("P2.delete", "P1.delete"));
    // The link is cleared when the parent goes, so the child isn't left with a dangling pointer.
    EXPECT_EQ(child.Parent(), nullptr);
}

}  // namespace
