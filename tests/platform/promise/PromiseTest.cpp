/*
 * Checks promise chains by what they settle to, the order their callbacks run in and what reaches
 * the log. Promises are settled by hand and callbacks run inside Resolve, Reject or the call that
 * adds them, so results are read in the next statement without waiting. The fixture installs a
 * recording log handler, and teardown compares what it recorded with the list built by the test. A
 * test that lets a rejection go unhandled must add it to that list in the order of release; the
 * others must leave the log empty.
 */
#include "platform/promise/Promise.h"

#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Debug.h"

namespace {

using platform::promise::All;
using platform::promise::Promise;
using platform::promise::PromiseStateException;
using platform::promise::Race;

// Two unrelated types under one base, so a typed Catch can match one and miss the other while a
// handler for std::runtime_error takes both.
struct NotFound : std::runtime_error {
    NotFound() : std::runtime_error("not found") {}
};
struct NetworkError : std::runtime_error {
    NetworkError() : std::runtime_error("network error") {}
};

// An exception_ptr can't be inspected directly, so the error is thrown again and caught by type.
// The pointer must not be null, as std::rethrow_exception requires; something not derived from
// std::exception gives "?".
std::string WhatOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "?";
    }
}

using test_support::LogRecorder;

class PromiseTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are gone, so a rejection released by the last promise
    // handle at the closing brace is compared too.
    void TearDown() override { EXPECT_EQ(log->Exceptions(), expectedLog); }

    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    // Built from log, so it has to be declared after it: members are initialized in declaration
    // order and destroyed in reverse.
    platform::log::ScopedLogHandler scope{log};
    // Message and context of each expected report, oldest first; the comparison covers order and
    // count as well as text.
    std::vector<std::pair<std::string, std::string>> expectedLog;
};

TEST_F(PromiseTest, ThenChainsValuesPromisesAndVoid) {
    Promise<int> source;
    Promise<std::string> inner;
    std::vector<std::string> seen;

    // Each step's return type decides the next promise: int gives int, a Promise<std::string> is
    // followed to std::string, and a callback returning nothing gives void, whose next callback
    // takes no argument.
    Promise<void> end = source.Then([](int v) { return v * 2; })
                            .Then([&](const int& v) {
                                seen.push_back("doubled " + std::to_string(v));
                                return inner;  // followed, not nested
                            })
                            .Then([&](const std::string& text) { seen.push_back("inner " + text); })
                            .Then([&] { seen.push_back("void step"); });
    Promise<int> afterVoid = end.Then([] { return 5; });

    source.Resolve(21);
    // 21 is doubled to 42 and the second step runs, but the chain then waits for inner, so neither
    // the third step nor end moves on yet.
    EXPECT_EQ(seen, (std::vector<std::string>{"doubled 42"}));
    EXPECT_TRUE(end.IsPending());
    inner.Resolve("ok");
    EXPECT_EQ(seen, (std::vector<std::string>{"doubled 42", "inner ok", "void step"}));
    EXPECT_TRUE(end.IsResolved());
    EXPECT_EQ(afterVoid.Value(), 5);
}

TEST_F(PromiseTest, ThrowInThenRejectsAndRejectionsSkipLaterThens) {
    int laterCalls = 0;
    // The throw in the first callback becomes the rejection of that step's promise. The second
    // Then has only a value callback, so it hands the error on without calling it.
    Promise<int> failed = Promise<int>::Resolved(1)
                              .Then([](int) -> int { throw NotFound(); })
                              .Then([&](int v) { ++laterCalls; return v; });
    ASSERT_TRUE(failed.IsRejected());
    // Reading Error() also counts as handling the rejection, which is why this test can leave
    // expectedLog empty.
    EXPECT_EQ(WhatOf(failed.Error()), "not found");
    EXPECT_EQ(laterCalls, 0);

    // A promise-returning step that throws, or returns a rejected promise.
    auto throwing = Promise<void>::Resolved().Then([]() -> Promise<int> { throw NetworkError(); });
    auto rejecting = Promise<void>::Resolved().Then([] { return Promise<int>::Rejected(NetworkError()); });
    EXPECT_EQ(WhatOf(throwing.Error()), "network error");
    EXPECT_EQ(WhatOf(rejecting.Error()), "network error");
}

TEST_F(PromiseTest, ThenOnAResolvedPromiseSettlesItsResultAtOnce) {
    EXPECT_EQ(Promise<void>::Resolved().Then([] { return 3; }).Value(), 3);
    EXPECT_TRUE(Promise<int>::Resolved(2).Then([](int) {}).IsResolved());
    const std::string text(40, 'x');  // not a small string
    // The whole chain consists of temporaries, so the result is read while the handles still live,
    // before the statement ends.
    EXPECT_EQ(Promise<std::string>::Resolved(text).Then([](const std::string& s) { return s + "!"; }).Value(), text + "!");

    // A handle assigned over the last one of a rejected state reports it
    // within that statement, as a copy assignment would.
    Promise<int> p = Promise<int>::Rejected(NotFound());
    // The old rejected state loses its last handle here, but its error has already moved to the
    // promise returned by Then, so nothing is reported yet.
    p = p.Then([](int v) { return v; });
    EXPECT_TRUE(log->Exceptions().empty());  // passed on to the new end
    // Now the end of the chain is overwritten without anyone having handled its error, and the
    // report has to be in the log before the next statement.
    p = Promise<int>::Resolved(1);
    expectedLog.emplace_back("not found", "Promise");
    EXPECT_EQ(log->Exceptions(), expectedLog);
    EXPECT_EQ(p.Value(), 1);
}

TEST_F(PromiseTest, CatchRecoversAndPassesValuesOn) {
    std::vector<std::string> seen;
    Promise<int> source;
    Promise<int> recovered = source.Then([](int) -> int { throw NotFound(); }).Catch([&](std::exception_ptr error) {
        seen.push_back(WhatOf(error));
        return -1;
    });
    // The input is resolved, so Catch must pass 3 through and leave its callback alone; the marker
    // text would show up in seen if it ran.
    Promise<int> untouched = Promise<int>::Resolved(3).Catch([&](std::exception_ptr) {
        seen.push_back("must not run");
        return 0;
    });
    Promise<void> voidRecovered =
        Promise<void>::Rejected(NotFound()).Catch([&](std::exception_ptr) { seen.push_back("void catch"); });
    // As with Then, a promise returned from the callback is followed, so the result is a
    // Promise<int> holding 9 and not a promise inside a promise.
    Promise<int> followed = Promise<int>::Rejected(NotFound()).Catch([](std::exception_ptr) {
        return Promise<int>::Resolved(9);
    });
    // An error thrown by the handler replaces the one it was given: NotFound goes in and
    // NetworkError comes out.
    Promise<int> rethrown = Promise<int>::Rejected(NotFound()).Catch([](std::exception_ptr) -> int {
        throw NetworkError();
    });

    source.Resolve(0);
    EXPECT_EQ(recovered.Value(), -1);
    EXPECT_EQ(untouched.Value(), 3);
    EXPECT_TRUE(voidRecovered.IsResolved());
    EXPECT_EQ(followed.Value(), 9);
    EXPECT_EQ(WhatOf(rethrown.Error()), "network error");
    // "void catch" comes first although it was added later: its promise was already rejected, so
    // the callback ran on being added, while the other waited for source.Resolve(0).
    EXPECT_EQ(seen, (std::vector<std::string>{"void catch", "not found"}));
}

TEST_F(PromiseTest, TypedCatchHandlesOnlyItsExceptionType) {
    std::vector<std::string> seen;
    auto handler = [&](const NotFound& error) {
        seen.push_back(error.what());
        return std::string("fallback");
    };
    Promise<std::string> matched = Promise<std::string>::Rejected(NotFound()).Catch<NotFound>(handler);
    // NetworkError is not a NotFound, so the handler is skipped and passedOn stays rejected with
    // the original error for the next Catch to see.
    Promise<std::string> passedOn = Promise<std::string>::Rejected(NetworkError()).Catch<NotFound>(handler);
    // A base type matches derived exceptions; handlers further down see what passed.
    Promise<std::string> byBase =
        passedOn.Catch<std::runtime_error>([](const std::runtime_error& e) { return std::string("base ") + e.what(); });

    EXPECT_EQ(matched.Value(), "fallback");
    EXPECT_EQ(byBase.Value(), "base network error");
    EXPECT_EQ(seen, (std::vector<std::string>{"not found"}));
}

TEST_F(PromiseTest, FinallyRunsOnEitherOutcomeAndPassesItOn) {
    int runs = 0;
    Promise<int> resolved = Promise<int>::Resolved(4).Finally([&] { ++runs; });
    Promise<int> rejected = Promise<int>::Rejected(NotFound()).Finally([&] { ++runs; });
    // A Finally callback that throws is the exception to passing the outcome on: its error turns a
    // resolved promise into a rejected one.
    Promise<void> throwing = Promise<void>::Resolved().Finally([] { throw NetworkError(); });

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(resolved.Value(), 4);
    EXPECT_EQ(WhatOf(rejected.Error()), "not found");
    EXPECT_EQ(WhatOf(throwing.Error()), "network error");
}

TEST_F(PromiseTest, CallbacksRunInOrderAddedAndAtOnceWhenAlreadySettled) {
    std::vector<std::string> order;
    Promise<int> p;
    // The promise returned by Then is dropped in each of these calls; the callbacks stay
    // registered on p and still run.
    p.Then([&](int) {
        order.push_back("first");
        // Added while the callbacks run: queued behind the ones already there.
        p.Then([&](int) { order.push_back("added inside"); });
    });
    p.Finally([&] { order.push_back("second"); });
    p.Then([&](int) { order.push_back("third"); });
    EXPECT_TRUE(order.empty());
    p.Resolve(1);
    // Resolve runs "first", which queues one more callback on p, then goes on with "second" and
    // "third" before reaching the new one. Finally and Then share one queue.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "added inside"}));

    p.Then([&](int) { order.push_back("late"); });
    EXPECT_EQ(order.back(), "late");
}

TEST_F(PromiseTest, SettlingTwiceOrReadingAMissingValueThrows) {
    struct Case {
        const char* name;
        // Each action must throw PromiseStateException; returning normally reaches ADD_FAILURE,
        // and another exception type escapes the catch and fails the test.
        std::function<void()> act;
        const char* message;
    };
    const std::vector<Case> cases{
        {"resolve resolved", [] { Promise<int>::Resolved(1).Resolve(2); }, "Cannot resolve a promise that is already resolved"},
        {"reject resolved", [] { Promise<void>::Resolved().Reject(NotFound()); }, "Cannot reject a promise that is already resolved"},
        {"resolve rejected",
         [] {
             auto p = Promise<void>::Rejected(NotFound());
             // Reads the error so that the rejection counts as handled. Without this, destroying p
             // would log "not found" and teardown would fail.
             p.Error();
             p.Resolve();
         },
         "Cannot resolve a promise that is already rejected"},
        {"value of pending", [] { Promise<int>().Value(); }, "Promise value read while the promise is pending"},
        {"value of rejected",
         [] {
             auto p = Promise<int>::Rejected(NotFound());
             p.Error();
             p.Value();
         },
         "Promise value read while the promise is rejected"},
    };
    for (const auto& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const PromiseStateException& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
    Promise<int> kept = Promise<int>::Resolved(1);
    EXPECT_THROW(kept.Resolve(2), PromiseStateException);
    EXPECT_EQ(kept.Value(), 1);  // the first outcome stands
    // A rejection needs an actual exception; a null pointer is refused with invalid_argument, a
    // different type from the wrong-state errors above.
    EXPECT_THROW(Promise<int>().Reject(std::exception_ptr()), std::invalid_argument);
}

TEST_F(PromiseTest, AllGathersInListOrderAndRejectsWithTheFirstRejection) {
    std::vector<Promise<int>> inputs(3);
    // The inputs settle in the order 2, 0, 1 and the result must still be 10, 20, 30: values are
    // placed by index, not by arrival.
    Promise<std::vector<int>> all = All(inputs);
    inputs[2].Resolve(30);
    inputs[0].Resolve(10);
    EXPECT_TRUE(all.IsPending());
    inputs[1].Resolve(20);
    EXPECT_EQ(all.Value(), (std::vector<int>{10, 20, 30}));

    std::vector<Promise<int>> failing(3);
    Promise<std::vector<int>> failed = All(failing);
    failing[1].Reject(NotFound());
    failing[0].Reject(NetworkError());  // loses: not reported
    failing[2].Resolve(1);
    // Index 1 rejected first, so its error wins over that of index 0, even though index 0 comes
    // earlier in the list.
    EXPECT_EQ(WhatOf(failed.Error()), "not found");

    // With no inputs there is nothing to wait for, so the result is resolved at once and doesn't
    // stay pending.
    EXPECT_TRUE(All(std::vector<Promise<int>>{}).Value().empty());
    EXPECT_TRUE(All(std::vector<Promise<void>>{}).IsResolved());

    std::vector<Promise<void>> voids(2);
    Promise<void> allVoid = All(voids);
    voids[0].Resolve();
    EXPECT_TRUE(allVoid.IsPending());
    voids[1].Resolve();
    EXPECT_TRUE(allVoid.IsResolved());
    // The first input never settles. One rejection is enough to settle the result without waiting
    // for the rest.
    std::vector<Promise<void>> voidFailing{Promise<void>(), Promise<void>::Rejected(NetworkError())};
    EXPECT_EQ(WhatOf(All(voidFailing).Error()), "network error");
}

TEST_F(PromiseTest, RaceSettlesLikeTheFirstToSettle) {
    std::vector<Promise<int>> inputs(3);
    Promise<int> race = Race(inputs);
    inputs[1].Resolve(2);
    inputs[0].Reject(NotFound());  // too late, and not reported
    EXPECT_EQ(race.Value(), 2);

    std::vector<Promise<int>> failing(2);
    Promise<int> failed = Race(failing);
    failing[1].Reject(NetworkError());
    failing[0].Resolve(1);
    EXPECT_EQ(WhatOf(failed.Error()), "network error");

    // The order in the list gives no priority: the first promise is pending, so the already
    // resolved second one decides.
    EXPECT_EQ(Race(std::vector<Promise<void>>{Promise<void>(), Promise<void>::Resolved()}).IsResolved(), true);
    // No input could ever settle this race, so an empty list is rejected at once instead of
    // leaving a promise that pends for good.
    auto empty = Race(std::vector<Promise<int>>{});
    ASSERT_TRUE(empty.IsRejected());
    EXPECT_EQ(WhatOf(empty.Error()), "Race of an empty list of promises");
}

TEST_F(PromiseTest, UnhandledRejectionIsLoggedOnceWhenTheChainEndIsReleased) {
    {
        Promise<int> source;
        source.Then([](int v) { return v + 1; }).Finally([] {});  // the chain's end is dropped at once
        // The rejection passes through both steps to an end that has no handle left, so it is
        // reported during this call. One error makes one entry, however many links it passed.
        source.Reject(NotFound());
        // Logged as soon as the end of the chain loses its last handle.
        expectedLog.emplace_back("not found", "Promise");
        EXPECT_EQ(log->Exceptions(), expectedLog);
    }
    {
        Promise<void> kept = Promise<void>::Rejected(NetworkError());
        // Both handles share one state. Replacing kept leaves copy as the last holder, so the
        // report comes only when copy goes out of scope at the brace below.
        Promise<void> copy = kept;
        kept = Promise<void>();
        EXPECT_EQ(log->Exceptions().size(), 1u);  // a handle still holds it
    }
    expectedLog.emplace_back("network error", "Promise");
    EXPECT_EQ(log->Exceptions(), expectedLog);

    // A typed Catch that does not match leaves the rejection unhandled.
    Promise<int>::Rejected(NetworkError()).Catch<NotFound>([](const NotFound&) { return 0; });
    expectedLog.emplace_back("network error", "Promise");
}

TEST_F(PromiseTest, HandledRejectionsAreNotLogged) {
    Promise<int>::Rejected(NotFound()).Catch([](std::exception_ptr) { return 0; });
    // The handler sits one step further down than the rejection: handling the end of a chain
    // covers the promises before it.
    Promise<int>::Rejected(NotFound()).Then([](int) {}).Catch([](std::exception_ptr) {});
    Promise<int>::Rejected(NotFound()).Error();
    Promise<int>().Then([](int) {});  // never settled: nothing to report
    // Teardown checks that nothing was logged.
}

TEST_F(PromiseTest, CallbacksMayOwnMoveOnlyState) {
    auto owned = std::make_unique<int>(7);
    Promise<int> p;
    // The lambda owns a unique_ptr and can't be copied, so the promise has to store callbacks by
    // moving them; a std::function would not accept it. The result is 1 + 7 = 8.
    Promise<int> result = p.Then([owned = std::move(owned)](int v) { return v + *owned; });
    p.Resolve(1);
    EXPECT_EQ(result.Value(), 8);
}

}  // namespace
