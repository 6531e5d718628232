// Resuming routines allocates nothing once they run (an awaited inner
// routine is a new routine: its frame is its one allocation): counted
// through a replaced global operator new in this test binary.

#include "RoutineTestSupport.h"

#include "platform/routines/Waits.h"
#include "platform/routines/detail/FramePool.h"
#include "platform/routines/detail/FramePoolLimits.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>


namespace {

using namespace platform::routines;

Routine Busy(int& resumptions, const int& flag) {
    for (;;) {
        co_await NextFrame();
        co_await WaitForEndOfFrame();
        co_await WaitForSeconds(0.0);
        co_await WaitForSecondsRealtime(0.0);
        co_await WaitUntil([&flag] { return flag >= 0; });
        co_await WaitWhile([&flag] { return flag < 0; });
        ++resumptions;
    }
}

using RoutineAllocation = routines_test::RoutineTest;

TEST_F(RoutineAllocation, SteadyResumptionAllocatesNothing) {
    int resumptions = 0;
    int flag = 0;
    for (int i = 0; i < 100; ++i) runner.StartRoutine(Busy(resumptions, flag));
    Step(10);  // every wait used once, the scheduler's lists at their size

    EXPECT_EQ(test_support::AllocationsDuring([&] { Step(5); }), 0);
    EXPECT_GT(resumptions, 0);
}

Routine BlinksOnce(int& blinks) {
    co_await NextFrame();
    ++blinks;
}

TEST_F(RoutineAllocation, ARoutineStartedAgainAfterOneEndedAllocatesNothing) {
    if (!platform::routines::detail::kRoutineFramesPooled) GTEST_SKIP() << "frames come from the heap in this build";
    int blinks = 0;
    runner.StartRoutine(BlinksOnce(blinks));
    Step(2);  // ended, its frame and records kept

    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  runner.StartRoutine(BlinksOnce(blinks));
                  Step(2);
              }),
              0);
    EXPECT_EQ(blinks, 2);
}

TEST(RoutineFrameAllocation, AFrameLargerThanTheListsKeepComesFromTheHeapEachTime) {
    if (!platform::routines::detail::kRoutineFramesPooled) GTEST_SKIP() << "frames come from the heap in this build";
    const auto cycle = [](std::size_t size) {
        return test_support::AllocationsDuring([size] {
            platform::routines::detail::ReleaseRoutineFrame(platform::routines::detail::AllocateRoutineFrame(size), size);
            platform::routines::detail::ReleaseRoutineFrame(platform::routines::detail::AllocateRoutineFrame(size), size);
        });
    };
    cycle(platform::routines::detail::kLargestPooledFrame);
    EXPECT_EQ(cycle(platform::routines::detail::kLargestPooledFrame), 0) << "kept after its first use";
    EXPECT_EQ(cycle(platform::routines::detail::kLargestPooledFrame + 1), 2);
}

}  // namespace
