// Resuming routines allocates nothing once they run (an awaited inner
// routine is a new routine: its frame is its one allocation): counted
// through a replaced global operator new in this test binary.

#include "RoutineTestSupport.h"

#include "platform/routines/Waits.h"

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

}  // namespace
