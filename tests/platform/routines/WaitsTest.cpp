// Each wait resumes at an exact frame and phase under a fixed dt.

#include "RoutineTestSupport.h"

#include "platform/engine/host/Time.h"
#include "platform/routines/Waits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace {

using namespace platform::engine;
using namespace platform::routines;
using routines_test::Mark;
using routines_test::Trace;

// The body runs up to its first co_await inside StartRoutine, so the start mark carries the frame
// and phase of the caller. The routine writes through a reference, so the trace must outlive it.
Routine TwoFrames(Trace& trace) {
    Mark(trace, "start");
    co_await NextFrame();
    Mark(trace, "a");
    co_await WaitForFrame();
    Mark(trace, "b");
}

// Ends with a NextFrame after an end-of-frame wait: b in EndOfFrame of frame 2 is followed by c in
// Routines of frame 3, so the phase changes back as well.
Routine EndOfFrames(Trace& trace) {
    Mark(trace, "start");
    co_await WaitForEndOfFrame();
    Mark(trace, "a");
    co_await WaitForEndOfFrame();
    Mark(trace, "b");
    co_await NextFrame();
    Mark(trace, "c");
}

Routine OneSecond(Trace& trace) {
    Mark(trace, "start");
    co_await WaitForSeconds(1.0f);
    Mark(trace, "a");
}

Routine OneRealSecond(Trace& trace) {
    Mark(trace, "start");
    co_await WaitForSecondsRealtime(1.0f);
    Mark(trace, "a");
}

// Neither a zero nor a negative delay goes on in the same pass. Each costs one frame, giving a at
// frame 1 and b at frame 2.
Routine ZeroThenNegativeSeconds(Trace& trace) {
    Mark(trace, "start");
    co_await WaitForSeconds(0.0);
    Mark(trace, "a");
    co_await WaitForSeconds(-3.0);
    Mark(trace, "b");
}

// Twice the float 0.35 is slightly less than the double 0.7, so an exact comparison in double
// would hold the routine until frame 3 instead of the expected 2.
Routine SevenTenths(Trace& trace) {
    Mark(trace, "start");
    co_await WaitForSeconds(0.7);
    Mark(trace, "a");
}

// One table row. The make field is a plain function pointer, so each run builds a new routine on
// the trace of its own fixture.
struct WaitCase {
    const char* name;
    Routine (*make)(Trace&);
    bool startInUpdate;  // else before the first frame
    float timeScale;
    float dt;
    int frames;
    Trace expected;
};

// googletest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitFrameCounts : public routines_test::RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFrameCounts, ResumeAtTheExpectedFrameAndPhase) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    if (c.startInUpdate) {
        auto& hook = runnerObject.AddComponent<routines_test::UpdateHook>();
        hook.onUpdate = [&] {
            // The hook runs in each Update, so without the frame check a new routine would start
            // every frame.
            if (Time::frameCount() == 1) runner.StartRoutine(c.make(trace));
        };
    } else {
        runner.StartRoutine(c.make(trace));
    }
    // Each row steps further than its last expected mark, so a surplus or late mark would show up
    // in the comparison.
    Step(c.frames, c.dt);
    EXPECT_EQ(trace, c.expected);
}

// The one-second rows rely on this step reaching the deadline at frame 60, so another default
// would shift their expected frames.
constexpr float kDt = test_support::HostHarness::kDefaultDt;

// A wait begun in the Update of frame 1 counts from there, hence 61 instead of 60. The time scale
// moves the deadline, to 120 frames at half speed and 30 at double, while realtime waits stay at
// 60 even with a scale of 0.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitFrameCounts,
    ::testing::Values(
        WaitCase{"NextFrame", &TwoFrames, false, 1.0f, kDt, 5, {"start@0:outside", "a@1:Routines", "b@2:Routines"}},
        WaitCase{"NextFrameFromUpdate", &TwoFrames, true, 1.0f, kDt, 5,
                 {"start@1:Update", "a@2:Routines", "b@3:Routines"}},
        WaitCase{"EndOfFrame", &EndOfFrames, false, 1.0f, kDt, 5,
                 {"start@0:outside", "a@1:EndOfFrame", "b@2:EndOfFrame", "c@3:Routines"}},
        WaitCase{"EndOfFrameFromUpdate", &EndOfFrames, true, 1.0f, kDt, 5,
                 {"start@1:Update", "a@1:EndOfFrame", "b@2:EndOfFrame", "c@3:Routines"}},
        WaitCase{"Seconds", &OneSecond, false, 1.0f, kDt, 70, {"start@0:outside", "a@60:Routines"}},
        WaitCase{"SecondsFromUpdate", &OneSecond, true, 1.0f, kDt, 70, {"start@1:Update", "a@61:Routines"}},
        WaitCase{"SecondsAtHalfSpeed", &OneSecond, false, 0.5f, kDt, 130, {"start@0:outside", "a@120:Routines"}},
        WaitCase{"SecondsAtDoubleSpeed", &OneSecond, false, 2.0f, kDt, 70, {"start@0:outside", "a@30:Routines"}},
        WaitCase{"RealtimeAtHalfSpeed", &OneRealSecond, false, 0.5f, kDt, 70, {"start@0:outside", "a@60:Routines"}},
        WaitCase{"RealtimeWhilePaused", &OneRealSecond, false, 0.0f, kDt, 70, {"start@0:outside", "a@60:Routines"}},
        WaitCase{"SecondsWhilePausedNeverEnd", &OneSecond, false, 0.0f, kDt, 200, {"start@0:outside"}},
        WaitCase{"ZeroAndNegativeSecondsWaitAFrame", &ZeroThenNegativeSeconds, false, 1.0f, kDt, 5,
                 {"start@0:outside", "a@1:Routines", "b@2:Routines"}},
        WaitCase{"FloatFrameTimesReachTheDeadline", &SevenTenths, false, 1.0f, 0.35f, 5,
                 {"start@0:outside", "a@2:Routines"}}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// --- predicates ---

Routine UntilCount(Trace& trace, const int& counter, int target, int& tests) {
    Mark(trace, "start");
    // The condition is tested once before any suspension, and the tests counter makes that first
    // test visible.
    co_await WaitUntil([&counter, target, &tests] {
        ++tests;
        return counter >= target;
    });
    Mark(trace, "a");
}

// Mirror of UntilCount: it waits as long as the condition holds, so with a target of 4 it goes on
// once the counter is 4.
Routine WhileBelow(Trace& trace, const int& counter, int target) {
    Mark(trace, "start");
    co_await WaitWhile([&counter, target] { return counter < target; });
    Mark(trace, "a");
}

Routine PredicateThrows(Trace& trace, const int& counter) {
    try {
        co_await WaitUntil([&counter]() -> bool {
            // Throws in the routine pass of frame 2, and the exception has to come out of the
            // co_await for the catch below to see it.
            if (counter >= 2) throw std::runtime_error("sensor broke");
            return false;
        });
        Mark(trace, "not reached");
    } catch (const std::runtime_error& error) {
        Mark(trace, std::string("caught ") + error.what());
    }
}

class PredicateWaits : public routines_test::RoutineTest {
protected:
    PredicateWaits() {
        // Counts frames in Update, before the routine pass.
        runnerObject.AddComponent<routines_test::UpdateHook>().onUpdate = [this] { ++counter; };
    }
    // Equals the frame number by the time that frame's routine pass tests it, so a target of 3 is
    // met in frame 3.
    int counter = 0;
};

TEST_F(PredicateWaits, AHoldingConditionGoesOnWithoutSuspending) {
    int tests = 0;
    runner.StartRoutine(UntilCount(trace, counter, 0, tests));
    runner.StartRoutine(WhileBelow(trace, counter, 0));
    // Each routine finishes within its own StartRoutine call, so the marks of the two do not
    // interleave.
    EXPECT_EQ(trace, (Trace{"start@0:outside", "a@0:outside", "start@0:outside", "a@0:outside"}));
    EXPECT_EQ(tests, 1);
}

TEST_F(PredicateWaits, TestedOncePerPassUntilItHolds) {
    int tests = 0;
    runner.StartRoutine(UntilCount(trace, counter, 3, tests));
    runner.StartRoutine(WhileBelow(trace, counter, 4));
    // Going on to frame 6 also shows that the counted predicate is not tested again once it has
    // held.
    Step(6);
    EXPECT_EQ(trace, (Trace{"start@0:outside", "start@0:outside", "a@3:Routines", "a@4:Routines"}));
    EXPECT_EQ(tests, 4);  // at the co_await, then frames 1, 2, 3
}

TEST_F(PredicateWaits, AThrowingPredicateFailsInsideTheRoutine) {
    auto handle = runner.StartRoutine(PredicateThrows(trace, counter));
    Step(3);
    EXPECT_EQ(trace, (Trace{"caught sensor broke@2:Routines"}));
    EXPECT_FALSE(runner.IsRunning(handle));
    // The routine caught the exception and ran to its end, so nothing was left for the runner to
    // log.
    EXPECT_TRUE(logs().empty());
}

}  // namespace
