// A drag over a list, once warm, allocates nothing a frame: counted through
// a replaced global operator new in this test binary.

#include "tests/platform/ui/ScrollListScene.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using platform::engine::Vector2;

// Drags a fifty-row list with the mouse and then with a finger, and counts allocations once the
// first moves have warmed it up.
class ScrollRectAllocationTest : public test_support::HostFixture {};

TEST_F(ScrollRectAllocationTest, DraggingAndCoastingAllocateNothingOnceWarm) {
    host().SetScreenSize(800, 600);
    scroll_test::BuildEventSystem();
    scroll_test::ScrollList list = scroll_test::BuildList(50);
    int values = 0;
    platform::engine::CallbackToken token = list.scroll->onValueChanged().Add([&values](float) { ++values; });
    for (bool touch : {false, true}) {
        scroll_test::Pointer pointer(*this, touch);
        pointer.Press({200, 110});
        for (int i = 1; i <= 5; ++i) pointer.MoveTo({200, 110 + 12.0f * static_cast<float>(i)});  // warm
        // Picks up where the warming moves ended (110 + 5 x 12), so the counted frames continue
        // the same drag at the same pace.
        float y = 170;
        const long allocations = test_support::AllocationsDuring([&] {
            for (int i = 0; i < 20; ++i) pointer.MoveTo({200, y += 12.0f});
        });
        EXPECT_EQ(allocations, 0) << (touch ? "finger" : "mouse");
        pointer.Release({200, y});
        EXPECT_EQ(test_support::AllocationsDuring([&] { Step(20); }), 0) << "coasting";
        EXPECT_GT(list.contentY(), 240.0f);
        // The content is not put back between the passes; without this the finger's pass could
        // start on a list still coasting.
        list.scroll->StopMovement();
    }
    EXPECT_GT(values, 40);
}

}  // namespace
