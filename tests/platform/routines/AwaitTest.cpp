// Awaiting another routine and awaiting a promise.

#include "RoutineTestSupport.h"

#include "platform/promise/Promise.h"
#include "platform/routines/Waits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace platform::engine;
using namespace platform::routines;
using platform::promise::Promise;
using routines_test::Mark;
using routines_test::Trace;

Routine Inner(Trace& trace, int frames) {
    Mark(trace, "inner start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Mark(trace, "inner end");
}

Routine Middle(Trace& trace) {
    Mark(trace, "middle start");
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
    throw std::runtime_error("inner failed");
}

Routine CatchesInner(Trace& trace) {
    try {
        co_await InnerThrows();
    } catch (const std::runtime_error& error) {
        Mark(trace, std::string("caught ") + error.what());
    }
    co_await NextFrame();
    Mark(trace, "outer end");
}

using AwaitRoutine = routines_test::RoutineTest;

TEST_F(AwaitRoutine, InnerRoutinesRunToCompletionFirst) {
    auto handle = runner.StartRoutine(Outer(trace));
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
    Step(2);
    EXPECT_EQ(trace, (Trace{"start@0:outside"}));
    Step(3);
    EXPECT_EQ(trace, (Trace{"start@0:outside", "got 42@3:Routines", "done@3:Routines"}));
}

TEST_F(AwaitPromise, ASettledPromiseDoesNotSuspend) {
    runner.StartRoutine(AwaitsValue(trace, Promise<int>::Resolved(7)));
    EXPECT_EQ(trace, (Trace{"start@0:outside", "got 7@0:outside"}));
}

TEST_F(AwaitPromise, ARejectionIsRethrownInsideTheRoutine) {
    Promise<int> promise;
    runner.StartRoutine(AwaitsAndCatches(trace, promise));
    SettleInUpdate(2, [promise] { promise.Reject(std::out_of_range("no such level")); });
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
    Object::DestroyImmediate(&runnerObject);
    promise.Resolve(1);
    rejected.Reject(std::runtime_error("late"));
    Step(2);
    EXPECT_EQ(trace, (Trace{"start@0:outside", "start@0:outside"}));
    EXPECT_TRUE(logs().empty());
}

}  // namespace
