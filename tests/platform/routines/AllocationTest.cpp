// Resuming routines allocates nothing once they run (an awaited inner
// routine is a new routine: its frame is its one allocation): counted
// through a replaced global operator new in this test binary.

#include "RoutineTestSupport.h"

#include "platform/routines/Waits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// GCC sees the replaced pair through inlining and mistakes free() for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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

    g_allocations = 0;
    g_counting = true;
    Step(5);
    g_counting = false;

    EXPECT_GT(resumptions, 0);
    EXPECT_EQ(g_allocations, 0);
}

}  // namespace
