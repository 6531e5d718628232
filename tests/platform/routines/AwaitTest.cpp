// Awaiting another routine and awaiting a promise, and owning state that
// must outlive a suspension exactly once (a double destroy shows as a wrong
// use count here and as a heap error under the address sanitizer).

#include "RoutineTestSupport.h"

#include "platform/promise/Promise.h"
#include "platform/routines/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace platform::engine;
using namespace platform::routines;
using platform::promise::Promise;
using routines_test::Mark;
using routines_test::Trace;

// Follows routines that wait for other routines, for promises and for predicates, and checks that
// what they own is released once. Marks in the trace carry the frame and phase, so one comparison
// covers both order and timing: a routine runs to its first suspension inside StartRoutine, and
// Step then drives the later routine passes. The promise tests settle a shared promise from
// outside while a routine waits on it. The owning tests read a shared_ptr's use count, where a
// leaked copy leaves the count too high.
Routine Inner(Trace& trace, int frames) {
    Mark(trace, "inner start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Mark(trace, "inner end");
}

Routine Middle(Trace& trace) {
    Mark(trace, "middle start");
    // Two frames pass in here; the next mark is then made in the same pass that ended Inner, with
    // no extra frame for the hand-over.
    co_await Inner(trace, 2);
    Mark(trace, "middle after inner");
    co_await NextFrame();
    Mark(trace, "middle end");
}

Routine Outer(Trace& trace) {
    Mark(trace, "outer start");
    co_await Middle(trace);
    Mark(trace, "outer after middle");
    co_await Inner(trace, 0);  // ends at once: no frame passes
    Mark(trace, "outer end");
}

Routine InnerThrows() {
    co_await NextFrame();
    // Thrown after a suspension, so the exception arises in a routine pass and not inside the
    // StartRoutine call.
    throw std::runtime_error("inner failed");
}

Routine CatchesInner(Trace& trace) {
    try {
        co_await InnerThrows();
    } catch (const std::runtime_error& error) {
        Mark(trace, std::string("caught ") + error.what());
    }
    // Suspends once more to show that the outer routine remains usable after it has caught the
    // inner failure.
    co_await NextFrame();
    Mark(trace, "outer end");
}

using AwaitRoutine = routines_test::RoutineTest;

TEST_F(AwaitRoutine, InnerRoutinesRunToCompletionFirst) {
    auto handle = runner.StartRoutine(Outer(trace));
    // Three frames are enough: two in the first Inner and one in Middle. The second Inner adds
    // none.
    Step(5);
    EXPECT_EQ(trace, (Trace{"outer start@0:outside", "middle start@0:outside", "inner start@0:outside",
                            "inner end@2:Routines", "middle after inner@2:Routines", "middle end@3:Routines",
                            "outer after middle@3:Routines", "inner start@3:Routines", "inner end@3:Routines",
                            "outer end@3:Routines"}));
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(AwaitRoutine, AnInnerExceptionIsRethrownAtTheAwait) {
    runner.StartRoutine(CatchesInner(trace));
    Step(3);
    EXPECT_EQ(trace, (Trace{"caught inner failed@1:Routines", "outer end@2:Routines"}));
    EXPECT_TRUE(logs().empty());
}

TEST_F(AwaitRoutine, AnUncaughtInnerExceptionEndsTheStartedRoutineAndIsLogged) {
    // Started directly, so no outer routine can catch the exception; it ends up in the log under
    // the name of the owner's object.
    auto handle = runner.StartRoutine(InnerThrows());
    Step(2);
    EXPECT_FALSE(runner.IsRunning(handle));
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_EQ(logs()[0].type, platform::log::LogType::Exception);
    EXPECT_EQ(logs()[0].context, "Runner");
    EXPECT_EQ(logs()[0].message, "inner failed");
}

// --- promises ---

Routine AwaitsValue(Trace& trace, Promise<int> promise) {
    Mark(trace, "start");
    // The promise parameter is a copy kept in the routine's frame, and it shares its state with
    // the test's copy. That is why resolving the test's copy wakes this routine.
    int value = co_await promise;
    Mark(trace, "got " + std::to_string(value));
}

Routine AwaitsVoid(Trace& trace, Promise<void> promise) {
    co_await promise;
    Mark(trace, "done");
}

Routine AwaitsAndCatches(Trace& trace, Promise<int> promise) {
    try {
        co_await promise;
        Mark(trace, "not reached");
    } catch (const std::out_of_range& error) {
        Mark(trace, std::string("caught ") + error.what());
    }
}

Routine AwaitsUncaught(Promise<std::string> promise) {
    co_await promise;
}

class AwaitPromise : public routines_test::RoutineTest {
protected:
    // Settles the promise in Update of the given frame, before the routine pass.
    void SettleInUpdate(int frame, std::function<void()> settle) {
        // The hook runs in every Update but settles only when the frame matches. Update comes
        // before the routine pass, so a waiting routine sees the result in that same frame.
        runnerObject.AddComponent<routines_test::UpdateHook>().onUpdate = [frame, settle = std::move(settle)] {
            if (Time::frameCount() == frame) settle();
        };
    }
};

TEST_F(AwaitPromise, ResolvedValueArrivesInTheNextRoutinePass) {
    Promise<int> promise;
    Promise<void> done;
    runner.StartRoutine(AwaitsValue(trace, promise));
    runner.StartRoutine(AwaitsVoid(trace, done));
    SettleInUpdate(3, [promise, done] {
        promise.Resolve(42);
        done.Resolve();
    });
    // Only one start mark is expected, as AwaitsVoid marks nothing before its await.
    Step(2);
    EXPECT_EQ(trace, (Trace{"start@0:outside"}));
    // Frame 3 settles both promises; the routines then resume in the order they were started.
    Step(3);
    EXPECT_EQ(trace, (Trace{"start@0:outside", "got 42@3:Routines", "done@3:Routines"}));
}

TEST_F(AwaitPromise, ASettledPromiseDoesNotSuspend) {
    // No Step is needed: the value is there already, so the routine runs to its end inside
    // StartRoutine.
    runner.StartRoutine(AwaitsValue(trace, Promise<int>::Resolved(7)));
    EXPECT_EQ(trace, (Trace{"start@0:outside", "got 7@0:outside"}));
}

TEST_F(AwaitPromise, ARejectionIsRethrownInsideTheRoutine) {
    Promise<int> promise;
    runner.StartRoutine(AwaitsAndCatches(trace, promise));
    SettleInUpdate(2, [promise] { promise.Reject(std::out_of_range("no such level")); });
    // Started second but first in the trace: its promise is already rejected, so the await throws
    // during the start call at frame 0, while the other routine waits for frame 2.
    runner.StartRoutine(AwaitsAndCatches(trace, Promise<int>::Rejected(std::out_of_range("at once"))));
    Step(3);
    EXPECT_EQ(trace, (Trace{"caught at once@0:outside", "caught no such level@2:Routines"}));
    EXPECT_TRUE(logs().empty());  // handled inside: no unhandled-rejection report either
}

TEST_F(AwaitPromise, AnUncaughtRejectionEndsTheRoutineWithTheOwnersName) {
    Promise<std::string> promise;
    auto handle = runner.StartRoutine(AwaitsUncaught(promise));
    promise.Reject(std::runtime_error("server said no"));
    Step(1);
    EXPECT_FALSE(runner.IsRunning(handle));
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_EQ(logs()[0].context, "Runner");
    EXPECT_EQ(logs()[0].message, "server said no");
}

TEST_F(AwaitPromise, AResultAfterTheOwnerDiedIsDropped) {
    Promise<int> promise;
    Promise<int> rejected;
    runner.StartRoutine(AwaitsValue(trace, promise));
    runner.StartRoutine(AwaitsValue(trace, rejected));
    // Ends both routines while they wait. The promises live on in the test, so settling them
    // afterwards must neither resume a routine nor log the late rejection.
    Object::DestroyImmediate(&runnerObject);
    promise.Resolve(1);
    rejected.Reject(std::runtime_error("late"));
    Step(2);
    EXPECT_EQ(trace, (Trace{"start@0:outside", "start@0:outside"}));
    EXPECT_TRUE(logs().empty());
}

// --- owning state across a suspension ---

using AwaitOwning = routines_test::RoutineTest;

// The frame owns `held`, but `go` and `resumed` are references and must outlive the routine.
// Setting `go` to true ends the first wait, and setting it back to false ends the second.
Routine UntilThenWhile(std::shared_ptr<int> held, const bool& go, int& resumed) {
    // Named: a predicate with an owning capture cannot be written in place.
    auto ready = [held, &go] { return go && *held == 7; };
    co_await WaitUntil(ready);
    ++resumed;
    co_await WaitWhile(ready);
    ++resumed;
}

TEST_F(AwaitOwning, ANamedOwningPredicateIsCopiedAndReleasedOnce) {
    auto held = std::make_shared<int>(7);
    bool go = false;
    int resumed = 0;
    auto handle = runner.StartRoutine(UntilThenWhile(held, go, resumed));
    Step(2);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(held.use_count(), 4);  // here, the parameter, `ready`, the wait's copy
    go = true;
    // One pass ends the WaitUntil and reaches the WaitWhile, whose predicate is true at that
    // moment, so the routine suspends again.
    Step(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(held.use_count(), 4);  // the WaitUntil's copy gone, the WaitWhile's made
    go = false;
    Step(1);
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(runner.IsRunning(handle));
    // The routine ran to its end, so the parameter, `ready` and the wait's copy are gone: 4 falls
    // to 1.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(AwaitOwning, AWaitThatHoldsAtOnceOrIsStoppedReleasesItsCopyOnce) {
    auto held = std::make_shared<int>(7);
    bool go = true;
    int resumed = 0;
    auto handle = runner.StartRoutine(UntilThenWhile(held, go, resumed));
    EXPECT_EQ(resumed, 1);  // the WaitUntil went on without suspending
    // The routine now waits in the WaitWhile. A copy left over from the finished WaitUntil would
    // make this 5.
    EXPECT_EQ(held.use_count(), 4);
    Step(2);
    // Destroys the frame in mid-wait, which must release the same three references as a normal
    // end; `resumed` stays at 1.
    runner.StopRoutine(handle);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(held.use_count(), 1);
}

Routine HoldsFor(std::shared_ptr<int> held, int frames, int& ended) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    // Reads the value after the last suspension, so the frame's own reference must still be held
    // by then.
    ended += *held;
}

Routine AwaitsTemporaryRoutine(std::shared_ptr<int> held, int& ended) {
    // The awaited Routine and its by-value argument are both temporaries.
    co_await HoldsFor(std::shared_ptr<int>(held), 2, ended);
    // Runs only after the inner routine has added its 7, so 0 becomes 7 and then 70. Without the
    // wait, the multiplication would come first and leave 7.
    ended *= 10;
}

TEST_F(AwaitOwning, ATemporaryRoutineAndItsArgumentsAreReleasedOnce) {
    auto held = std::make_shared<int>(7);
    int ended = 0;
    auto finished = runner.StartRoutine(AwaitsTemporaryRoutine(held, ended));
    auto stopped = runner.StartRoutine(AwaitsTemporaryRoutine(held, ended));
    Step(1);
    EXPECT_EQ(held.use_count(), 5);  // here, and each outer parameter and inner frame's copy
    // Stopping the outer routine also frees the inner one it awaits: two references go, and 5
    // becomes 3.
    runner.StopRoutine(stopped);
    EXPECT_EQ(held.use_count(), 3);
    Step(2);
    // Both routines share `ended`; the stopped one contributes nothing, as its inner routine never
    // reached its end.
    EXPECT_EQ(ended, 70);
    EXPECT_FALSE(runner.IsRunning(finished));
    EXPECT_EQ(held.use_count(), 1);
}

// Returning by value makes the awaited promise a temporary, which has to live in the awaiting
// frame until the await is over.
Promise<int> Pass(Promise<int> promise) { return promise; }
Promise<std::shared_ptr<int>> PassHeld(Promise<std::shared_ptr<int>> promise) { return promise; }

Routine AwaitsTemporaryPromise(Promise<int> source, int& got) {
    got = co_await Pass(source);
}

Routine AwaitsTemporaryHeldPromise(Promise<std::shared_ptr<int>> source, int& got) {
    std::shared_ptr<int> value = co_await PassHeld(source);
    got = *value;
}

TEST_F(AwaitOwning, ATemporaryPromiseSurvivesTheSuspension) {
    auto source = Promise<int>::Create();
    int got = 0;
    runner.StartRoutine(AwaitsTemporaryPromise(source, got));
    // Waits two frames before resolving, so the temporary promise really has to last through a
    // suspension.
    Step(2);
    source.Resolve(5);
    Step(1);
    EXPECT_EQ(got, 5);
}

TEST_F(AwaitOwning, AnOwningValueOfATemporaryPromiseIsReleasedOnce) {
    auto held = std::make_shared<int>(7);
    int got = 0;
    {
        // Both sources are confined to this block because a resolved promise keeps its value; they
        // must be gone before the use count is checked.
        auto source = Promise<std::shared_ptr<int>>::Create();
        auto stoppedSource = Promise<std::shared_ptr<int>>::Create();
        runner.StartRoutine(AwaitsTemporaryHeldPromise(source, got));
        auto stopped = runner.StartRoutine(AwaitsTemporaryHeldPromise(stoppedSource, got));
        Step(2);
        runner.StopRoutine(stopped);
        source.Resolve(held);
        // The routine for this promise has been stopped, so the value reaches nobody, and its
        // reference goes when the promise does.
        stoppedSource.Resolve(held);
        Step(1);
    }
    EXPECT_EQ(got, 7);
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
