/*
 * Exercises a typed signal bus by letting listeners append to a shared list of strings and
 * comparing that list with the expected calls, so wrong order, repeats and omissions all show in
 * one check. Member functions are subscribed by owner and member and stay until unsubscribed,
 * while callables return a SubscriptionToken that ends the subscription when reset, overwritten or
 * destroyed, which is why tests hold tokens in locals. A signal has to be declared before it is
 * used. Several tests change subscriptions from inside a running Fire, and the last group links
 * three buses into a parent chain to see which one handles a signal.
 */
#include "platform/signals/SignalBus.h"

#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Debug.h"

namespace game_signals {
// The signals live in a named namespace because tests compare logged and thrown names with exact
// text such as game_signals::Tapped.
struct Tapped {
    int Value = 0;
};
// Derives from Tapped so that a listener of the base type would be noticed if it were called for
// it.
struct SpecialTapped : Tapped {};
struct Closed {};
struct Shared {
    int Hits = 0;
};
}  // namespace game_signals

namespace {

using game_signals::Closed;
using game_signals::SpecialTapped;
using game_signals::Tapped;
using platform::signals::SignalBus;
using platform::signals::SignalException;
using platform::signals::SignalSubscriberCount;
using platform::signals::SubscriptionToken;

using test_support::LogRecorder;

// Holds the call list by reference, so the list must outlive the listener. The three handlers
// cover the accepted member signatures: by const reference, by value and without an argument.
struct Listener {
    explicit Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void OnTapped(const Tapped& signal) { calls.push_back(name + ":" + std::to_string(signal.Value)); }
    void OnTappedCopy(Tapped signal) { calls.push_back(name + " copy:" + std::to_string(signal.Value)); }
    void OnClosed() { calls.push_back(name + " closed"); }
    std::vector<std::string>& calls;
    std::string name;
};

// Gives an owner whose type differs from the class of the subscribed member.
struct DerivedListener : Listener {
    using Listener::Listener;
};

class SignalBusTest : public ::testing::Test {
protected:
    // Both signals are declared for each test, so declaring either again throws; a test that needs
    // another signal declares it itself.
    SignalBusTest() {
        bus.DeclareSignal<Tapped>();
        bus.DeclareSignal<Closed>();
    }
    // The returned function takes no argument, so it fits any signal type, and it writes through
    // this, so it must not be called after the fixture is gone.
    std::function<void()> Record(std::string text) {
        return [this, text = std::move(text)] { calls.push_back(text); };
    }

    SignalBus bus;
    std::vector<std::string> calls;
};

TEST_F(SignalBusTest, DeliversInSubscriptionOrderToEveryListenerForm) {
    Listener a(calls, "a");
    Listener b(calls, "b");
    bus.Subscribe<Tapped>(&a, &Listener::OnTapped);
    // The token has to be stored: dropping it would end the subscription before the Fire below.
    auto lambda = bus.Subscribe<Tapped>([this](const Tapped& s) { calls.push_back("lambda:" + std::to_string(s.Value)); });
    bus.Subscribe<Tapped>(&b, &Listener::OnTappedCopy);
    auto noArg = bus.Subscribe<Tapped>(Record("no-arg"));
    bus.Subscribe<Tapped>(&b, &Listener::OnClosed);  // a member that ignores the value

    bus.Fire(Tapped{7});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "lambda:7", "b copy:7", "no-arg", "b closed"}));
}

TEST_F(SignalBusTest, ReachesListenersOfTheExactTypeOnly) {
    bus.DeclareSignal<SpecialTapped>();
    auto base = bus.Subscribe<Tapped>(Record("base"));
    auto special = bus.Subscribe<SpecialTapped>(Record("special"));
    // Fired as SpecialTapped, it reaches only the special listener, although the value is also a
    // Tapped.
    bus.Fire(SpecialTapped{});
    bus.Fire(Tapped{});
    EXPECT_EQ(calls, (std::vector<std::string>{"special", "base"}));
}

TEST_F(SignalBusTest, SharedObjectSignalsHandTheSameObjectToEveryListener) {
    using SharedSignal = std::shared_ptr<game_signals::Shared>;
    // The signal type here is the pointer itself, so both listeners get at one object and its Hits
    // reaches 2. Copied objects would leave the original at 0.
    bus.DeclareSignal<SharedSignal>();
    auto first = bus.Subscribe<SharedSignal>([](const SharedSignal& s) { ++s->Hits; });
    auto second = bus.Subscribe<SharedSignal>([](const SharedSignal& s) { ++s->Hits; });
    auto object = std::make_shared<game_signals::Shared>();
    bus.Fire(object);
    EXPECT_EQ(object->Hits, 2);
}

TEST_F(SignalBusTest, MisuseThrowsSignalExceptionNamingTheSignal) {
    struct Undeclared {};
    Listener a(calls, "a");
    // This subscription makes the identical one among the cases below a duplicate, and it is the
    // one that the final Fire must still reach exactly once.
    bus.Subscribe<Tapped>(&a, &Listener::OnTapped);
    const std::string tapped = "game_signals::Tapped";
    // The spelling of a local type's name depends on the compiler, so it is asked for instead of
    // written out.
    const std::string undeclared(platform::meta::TypeName<Undeclared>());

    // Pairs a call that must throw with text its message must contain. The cases are firing and
    // subscribing to an undeclared signal, a second declaration, a duplicate owner and member, two
    // unsubscribes of pairs that were never subscribed, and a null owner.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { bus.Fire(Undeclared{}); }, undeclared},
        {[&] { auto token = bus.Subscribe<Undeclared>([] {}); }, undeclared},
        {[&] { bus.DeclareSignal<Tapped>(); }, tapped},
        {[&] { bus.Subscribe<Tapped>(&a, &Listener::OnTapped); }, tapped},
        {[&] { bus.Unsubscribe<Tapped>(&a, &Listener::OnTappedCopy); }, tapped},
        {[&] { bus.Unsubscribe<Closed>(&a, &Listener::OnClosed); }, "game_signals::Closed"},
        {[&] { bus.Subscribe<Tapped>(static_cast<Listener*>(nullptr), &Listener::OnTapped); }, tapped},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        try {
            cases[i].first();
            // A non-fatal failure, so the remaining cases still run and the index tells which one
            // went wrong.
            ADD_FAILURE() << "case " << i << " did not throw";
        } catch (const SignalException& error) {
            EXPECT_NE(std::string(error.what()).find(cases[i].second), std::string::npos)
                << "case " << i << ": " << error.what();
        }
    }
    // The failed calls changed nothing.
    bus.Fire(Tapped{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
}

TEST_F(SignalBusTest, QuietFormsReportInsteadOfThrowing) {
    struct Undeclared {};
    Listener a(calls, "a");
    EXPECT_FALSE(bus.TryFire(Undeclared{}));
    EXPECT_FALSE(bus.TryUnsubscribe<Tapped>(&a, &Listener::OnTapped));
    // An undeclared signal and a pair that was never subscribed both come back as false.
    EXPECT_FALSE(bus.TryUnsubscribe<Undeclared>(&a, &Listener::OnClosed));

    bus.Subscribe<Tapped>(&a, &Listener::OnTapped);
    EXPECT_TRUE(bus.TryFire(Tapped{2}));
    EXPECT_TRUE(bus.TryUnsubscribe<Tapped>(&a, &Listener::OnTapped));
    // True means that the signal is declared, not that someone heard it: the only listener is gone
    // by now.
    EXPECT_TRUE(bus.TryFire(Tapped{3}));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
    EXPECT_TRUE(bus.IsDeclared<Tapped>());
    EXPECT_FALSE(bus.IsDeclared<Undeclared>());
}

TEST_F(SignalBusTest, MemberSubscriptionsAreKeyedByOwnerAndMember) {
    DerivedListener a(calls, "a");
    Listener b(calls, "b");
    bus.Subscribe<Tapped>(&a, &Listener::OnTapped);  // a base-class member through a derived owner
    bus.Subscribe<Tapped>(&a, &Listener::OnTappedCopy);
    bus.Subscribe<Tapped>(&b, &Listener::OnTapped);

    // Removes just this pair. The same owner's other member and the other owner's same member both
    // stay.
    bus.Unsubscribe<Tapped>(&a, &Listener::OnTapped);
    bus.Fire(Tapped{4});
    EXPECT_EQ(calls, (std::vector<std::string>{"a copy:4", "b:4"}));

    // Unsubscribed, the pair may subscribe again (and goes to the end).
    bus.Subscribe<Tapped>(&a, &Listener::OnTapped);
    calls.clear();
    bus.Fire(Tapped{5});
    EXPECT_EQ(calls, (std::vector<std::string>{"a copy:5", "b:5", "a:5"}));
}

// Many owners coming and going between fires, as workers of a level do: the
// survivors keep their order, a removed listener is gone at once (its
// captures freed), and duplicates are still refused among the leftovers.
TEST_F(SignalBusTest, ChurnOfManyOwnersKeepsOrderDuplicatesAndLifetimes) {
    // The bus is given raw owner addresses, and the unique_ptrs keep these fixed while the vector
    // grows.
    std::vector<std::unique_ptr<Listener>> owners;
    for (int i = 0; i < 50; ++i) {
        owners.push_back(std::make_unique<Listener>(calls, std::to_string(i)));
        bus.Subscribe<Tapped>(owners.back().get(), &Listener::OnTapped);
    }
    auto held = std::make_shared<int>(0);
    std::vector<SubscriptionToken> tokens;
    for (int i = 0; i < 10; ++i) tokens.push_back(bus.Subscribe<Tapped>([held] {}));
    // One reference here plus one in each of the ten captures.
    EXPECT_EQ(held.use_count(), 11);

    for (int i = 0; i < 50; ++i) {
        // Leaves the multiples of 3 from 0 to 48, which are 17 owners.
        if (i % 3 != 0) bus.Unsubscribe<Tapped>(owners[i].get(), &Listener::OnTapped);
    }
    // Ends tokens 0, 2, 4, 6 and 8, so five captures are freed and the count falls from 11 to 6.
    for (int i = 0; i < 10; i += 2) tokens[i].Reset();
    EXPECT_EQ(held.use_count(), 6) << "a listener removed outside a fire is destroyed at once";
    bus.Subscribe<Tapped>(owners[1].get(), &Listener::OnTapped);  // back in, at the end

    for (int i = 0; i < 50; i += 3) {
        // Removals all around it must not make the bus lose track of a surviving pair, so
        // subscribing it again is still refused.
        EXPECT_THROW(bus.Subscribe<Tapped>(owners[i].get(), &Listener::OnTapped), SignalException) << i;
        EXPECT_FALSE(bus.TryUnsubscribe<Tapped>(owners[i].get(), &Listener::OnTappedCopy)) << i;
    }
    bus.Fire(Tapped{7});
    std::vector<std::string> expected;
    for (int i = 0; i < 50; i += 3) expected.push_back(std::to_string(i) + ":7");
    expected.push_back("1:7");
    EXPECT_EQ(calls, expected);
    // The 17 survivors and the returned owner 1 make 18, and the five odd-numbered tokens bring
    // the total to 23. Those five listeners write nothing, so the call list does not show them.
    EXPECT_EQ(bus.SubscriberCount<Tapped>(), expected.size() + 5);

    // A listener whose destruction ends another subscription of the same signal.
    struct EndsOnDestroy {
        SubscriptionToken* other;
        ~EndsOnDestroy() { other->Reset(); }
    };
    auto ender = std::make_shared<EndsOnDestroy>(EndsOnDestroy{&tokens[3]});
    SubscriptionToken chained = bus.Subscribe<Tapped>([ender] {});
    ender.reset();
    chained.Reset();
    EXPECT_EQ(held.use_count(), 5);
    EXPECT_EQ(bus.SubscriberCount<Tapped>(), expected.size() + 4);
}

TEST_F(SignalBusTest, TokenEndsTheSubscriptionWhenResetDestroyedOrOverwritten) {
    SubscriptionToken kept = bus.Subscribe<Closed>(Record("kept"));
    {
        SubscriptionToken scoped = bus.Subscribe<Closed>(Record("scoped"));
        // The move hands the subscription over, so it lasts until moved is destroyed at the end of
        // this block.
        SubscriptionToken moved = std::move(scoped);
        scoped.Reset();  // moved-from: does nothing
        bus.Fire(Closed{});
    }
    SubscriptionToken replaced = bus.Subscribe<Closed>(Record("replaced"));
    // The new subscription is made first, then the assignment ends the one that replaced held, so
    // only the replacement is heard afterwards.
    replaced = bus.Subscribe<Closed>(Record("replacement"));
    bus.Fire(Closed{});
    // Ends a subscription through its token, with the same effect as resetting it.
    bus.Unsubscribe(kept);
    bus.Fire(Closed{});
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "scoped", "kept", "replacement", "replacement"}));
    EXPECT_EQ(bus.SubscriberCount<Closed>(), 1u);
}

TEST(SignalBusLifetime, TokensAndFiresSurviveTheBusGoingAway) {
    std::vector<std::string> calls;
    // Declared outside the block so that it is reset only after its bus has been destroyed.
    SubscriptionToken outliving;
    {
        SignalBus bus;
        bus.DeclareSignal<Closed>();
        outliving = bus.Subscribe<Closed>([] {});
    }
    outliving.Reset();  // the bus is gone: a clean no-op

    auto bus = std::make_unique<SignalBus>();
    bus->DeclareSignal<Closed>();
    auto first = bus->Subscribe<Closed>([&] {
        calls.push_back("first");
        // Destroys the bus while its own Fire is still on the stack. The Fire must therefore not
        // touch the bus after this listener returns, and it must not go on to the second one.
        bus.reset();
    });
    auto second = bus->Subscribe<Closed>([&] { calls.push_back("second"); });
    bus->Fire(Closed{});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(SignalBusTest, ListenerAddedDuringAFireIsFirstCalledByTheNextFire) {
    std::optional<SubscriptionToken> late;
    auto adder = bus.Subscribe<Closed>([&] {
        calls.push_back("adder");
        // Subscribes only on the first call. Otherwise the second Fire would overwrite late and
        // end the subscription that the test expects to hear.
        if (!late) {
            late = bus.Subscribe<Closed>(Record("late"));
        }
    });
    bus.Fire(Closed{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    bus.Fire(Closed{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST_F(SignalBusTest, ListenerRemovedDuringAFireIsNotCalledAnyMore) {
    Listener member(calls, "member");
    // Both tokens are declared before the listeners because the lambdas refer to them; they are
    // filled in further down.
    SubscriptionToken later;
    SubscriptionToken self;
    auto remover = bus.Subscribe<Tapped>([&] {
        calls.push_back("remover");
        later.Reset();
        bus.TryUnsubscribe<Tapped>(&member, &Listener::OnTapped);
    });
    self = bus.Subscribe<Tapped>([&] {
        calls.push_back("self");
        // The lambda drops its own subscription here but still uses its captures on the next line,
        // so the bus must keep the callable alive until the call returns.
        self.Reset();  // ends itself while it runs
        calls.push_back("self still safe");
    });
    later = bus.Subscribe<Tapped>(Record("later"));
    bus.Subscribe<Tapped>(&member, &Listener::OnTapped);
    auto last = bus.Subscribe<Tapped>(Record("last"));

    EXPECT_EQ(bus.SubscriberCount<Tapped>(), 5u);
    bus.Fire(Tapped{});
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "self", "self still safe", "last"}));
    // The remover ended later and member, and self ended itself, so two of the five are left.
    EXPECT_EQ(bus.SubscriberCount<Tapped>(), 2u);
    calls.clear();
    bus.Fire(Tapped{});
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "last"}));
}

TEST_F(SignalBusTest, ReentrantFireRunsANestedPassWithItsOwnValue) {
    std::optional<SubscriptionToken> addedInside;
    auto outer = bus.Subscribe<Tapped>([&](const Tapped& s) {
        calls.push_back("outer:" + std::to_string(s.Value));
        // Only the value 1 adds a listener and fires again. Without this check the nested Fire
        // would recurse without end.
        if (s.Value == 1) {
            addedInside = bus.Subscribe<Tapped>([&](const Tapped& t) { calls.push_back("added:" + std::to_string(t.Value)); });
            bus.Fire(Tapped{2});
        }
    });
    auto inner = bus.Subscribe<Tapped>([&](const Tapped& s) { calls.push_back("inner:" + std::to_string(s.Value)); });
    bus.Fire(Tapped{1});
    // The nested Fire starts after the add, so it already reaches the newcomer;
    // the outer pass does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer:1", "outer:2", "inner:2", "added:2", "inner:1"}));
}

TEST_F(SignalBusTest, ThrowingListenerIsLoggedWithTheSignalNameAndTheRestStillRun) {
    auto recorder = std::make_shared<LogRecorder>();
    // Routes log output to the recorder for the rest of the test, so the exceptions that Fire
    // catches can be counted.
    platform::log::ScopedLogHandler scope(recorder);
    auto before = bus.Subscribe<Tapped>(Record("before"));
    auto thrower = bus.Subscribe<Tapped>([] { throw std::runtime_error("listener broke"); });
    // Not derived from std::exception, so there is no what() text and the log entry carries a
    // fixed message instead.
    auto other = bus.Subscribe<Tapped>([] { throw 42; });
    auto after = bus.Subscribe<Tapped>(Record("after"));

    EXPECT_NO_THROW(bus.Fire(Tapped{}));
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    ASSERT_EQ(recorder->Exceptions().size(), 2u);
    EXPECT_EQ(recorder->Exceptions()[0], (std::pair<std::string, std::string>{"listener broke", "game_signals::Tapped"}));
    EXPECT_EQ(recorder->Exceptions()[1], (std::pair<std::string, std::string>{"unknown exception", "game_signals::Tapped"}));
}

TEST_F(SignalBusTest, CountsLiveSubscriptionsPerDeclaredSignal) {
    Listener a(calls, "a");
    std::vector<SubscriptionToken> tokens;
    for (int i = 0; i < 5; ++i) {
        tokens.push_back(bus.Subscribe<Closed>([] {}));
    }
    bus.Subscribe<Tapped>(&a, &Listener::OnTapped);
    EXPECT_EQ(bus.SubscriberCount<Closed>(), 5u);
    EXPECT_EQ(bus.SubscriberCount(), 6u);
    // Closed was subscribed to first, yet Tapped leads the list: the expected order is that of the
    // declarations in the fixture.
    EXPECT_EQ(bus.SubscriberCounts(), (std::vector<SignalSubscriberCount>{{"game_signals::Tapped", 1},
                                                                         {"game_signals::Closed", 5}}));
    // Destroying the tokens ends the five Closed subscriptions, but the member one has to be
    // unsubscribed by hand.
    tokens.clear();
    bus.Unsubscribe<Tapped>(&a, &Listener::OnTapped);
    EXPECT_EQ(bus.SubscriberCount(), 0u);
}

class SignalBusForwardingTest : public ::testing::Test {
protected:
    // The grandchild declares nothing, so whatever it handles goes to an ancestor.
    SignalBusForwardingTest() {
        root.DeclareSignal<Tapped>();
        root.DeclareSignal<Closed>();
        child.DeclareSignal<Closed>();  // local to the child (and its children)
    }
    // Members are destroyed in reverse order, so each parent outlives the bus that was given its
    // address.
    SignalBus root;
    SignalBus child{&root};
    SignalBus grandchild{&child};
    std::vector<std::string> calls;
};

TEST_F(SignalBusForwardingTest, UndeclaredSignalsReachTheNearestDeclaringAncestor) {
    Listener member(calls, "member");
    auto viaRoot = root.Subscribe<Tapped>([&](const Tapped& s) { calls.push_back("root:" + std::to_string(s.Value)); });
    grandchild.Subscribe<Tapped>(&member, &Listener::OnTapped);  // kept by the root
    EXPECT_EQ(root.SubscriberCount<Tapped>(), 2u);
    // SubscriberCount looks at this bus alone, while ListenerCount follows the same route to the
    // declaring ancestor as a fire.
    EXPECT_EQ(grandchild.SubscriberCount<Tapped>(), 0u);
    EXPECT_EQ(grandchild.ListenerCount<Tapped>(), 2u) << "what a fire from here reaches";
    EXPECT_TRUE(grandchild.IsDeclared<Tapped>());

    grandchild.Fire(Tapped{1});
    EXPECT_TRUE(child.TryFire(Tapped{2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"root:1", "member:1", "root:2", "member:2"}));

    // The subscription was made through the grandchild but can be ended through the child, because
    // both calls end up at the root.
    child.Unsubscribe<Tapped>(&member, &Listener::OnTapped);
    EXPECT_EQ(root.SubscriberCount<Tapped>(), 1u);
}

TEST_F(SignalBusForwardingTest, LocallyDeclaredSignalsStayLocal) {
    auto atRoot = root.Subscribe<Closed>([&] { calls.push_back("root"); });
    auto atChild = grandchild.Subscribe<Closed>([&] { calls.push_back("child"); });  // lands on the child
    EXPECT_EQ(child.SubscriberCount<Closed>(), 1u);
    EXPECT_EQ(grandchild.ListenerCount<Closed>(), 1u) << "the child's, not the root's";
    struct Nowhere {};
    // A signal that no bus in the chain declares counts as zero listeners and does not throw.
    EXPECT_EQ(grandchild.ListenerCount<Nowhere>(), 0u);

    grandchild.Fire(Closed{});
    child.Fire(Closed{});
    // The child's own declaration hides the root's in both directions: this fire does not reach
    // the child's listener, and the two before it did not reach the root's.
    root.Fire(Closed{});
    EXPECT_EQ(calls, (std::vector<std::string>{"child", "child", "root"}));
}

TEST_F(SignalBusForwardingTest, SignalUndeclaredAllTheWayUpIsAnErrorNamingIt) {
    struct Nowhere {};
    EXPECT_FALSE(grandchild.TryFire(Nowhere{}));
    EXPECT_FALSE(grandchild.IsDeclared<Nowhere>());
    try {
        grandchild.Fire(Nowhere{});
        FAIL() << "no exception";
    } catch (const SignalException& error) {
        EXPECT_NE(std::string(error.what()).find(platform::meta::TypeName<Nowhere>()), std::string::npos);
    }
}

}  // namespace
