// The free lists behind routine frames: a frame of an ended routine is the
// next one of its size, a frame in use is never handed out twice, and each
// size keeps a bounded number. Builds with the address sanitizer take every
// frame from the heap, so these skip there.

#include "RoutineTestSupport.h"

#include "platform/routines/Waits.h"
#include "platform/routines/detail/FramePool.h"
#include "platform/routines/detail/FramePoolLimits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using namespace platform::routines;
using platform::routines::detail::AllocateRoutineFrame;
using platform::routines::detail::ReleaseRoutineFrame;

#define SKIP_WITHOUT_FRAME_LISTS() \
    if (!platform::routines::detail::kRoutineFramesPooled) GTEST_SKIP() << "frames come from the heap in this build"

// Notes where its frame lives (a local kept across a suspension is in the frame).
Routine NotesItsFrame(const void*& where, int& ended) {
    int local = 0;
    where = &local;
    co_await NextFrame();
    ++local;
    ++ended;
}

using FramePool = routines_test::RoutineTest;

TEST_F(FramePool, ARoutineStartedAfterOneEndedRunsInItsFrameAndTwoAtOnceNeverShareOne) {
    SKIP_WITHOUT_FRAME_LISTS();
    int ended = 0;
    const void* first = nullptr;
    runner.StartRoutine(NotesItsFrame(first, ended));
    Step(2);
    ASSERT_EQ(ended, 1);

    const void* again = nullptr;
    const void* beside = nullptr;
    runner.StartRoutine(NotesItsFrame(again, ended));
    runner.StartRoutine(NotesItsFrame(beside, ended));
    EXPECT_EQ(again, first) << "the ended routine's frame is reused";
    EXPECT_NE(beside, again) << "a frame in use is not handed out again";
    Step(2);
    EXPECT_EQ(ended, 3);
}

TEST(FramePoolLists, FramesOfOneSizeStepShareAListAndOthersDoNot) {
    SKIP_WITHOUT_FRAME_LISTS();
    struct Case {
        std::size_t released, asked;
        bool same;
    };
    const Case cases[] = {
        {1, 64, true},       {64, 1, true},     {65, 128, true},  {64, 65, false},
        {2000, 2048, true},  {128, 192, false}, {640, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.released << " then " << c.asked);
        void* frame = AllocateRoutineFrame(c.released);
        ReleaseRoutineFrame(frame, c.released);
        void* next = AllocateRoutineFrame(c.asked);
        EXPECT_EQ(next == frame, c.same);
        ReleaseRoutineFrame(next, c.asked);
    }
}

TEST(FramePoolLists, ASizeKeepsItsFirstReturnedFramesUpToItsLimitAndHandsThemOutLastFirst) {
    SKIP_WITHOUT_FRAME_LISTS();
    constexpr std::size_t kSize = 320;
    constexpr int kKept = platform::routines::detail::kFramesKeptPerSize;
    // Twice the limit out at once: the list of this size is empty then.
    std::vector<void*> frames;
    for (int i = 0; i < 2 * kKept; ++i) frames.push_back(AllocateRoutineFrame(kSize));
    for (void* frame : frames) ReleaseRoutineFrame(frame, kSize);

    for (int i = kKept - 1; i >= 0; --i) {
        void* frame = AllocateRoutineFrame(kSize);
        EXPECT_EQ(frame, frames[static_cast<std::size_t>(i)]) << i;
        frames[static_cast<std::size_t>(i)] = frame;
    }
    for (int i = 0; i < kKept; ++i) ReleaseRoutineFrame(frames[static_cast<std::size_t>(i)], kSize);
}

}  // namespace
