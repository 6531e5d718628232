// The tweens' frame pass allocates nothing once warm, also in passes where
// tweens end: counted through a replaced global operator new in this test
// binary (only this file includes the counter).

#include "TweenTestSupport.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TweenAllocationTest : public tween_test::TweenTest {};

TEST_F(TweenAllocationTest, APassInWhichTweensEndAllocatesNothingOnceWarm) {
    std::vector<platform::engine::Transform*> targets;
    for (int i = 0; i < 8; ++i) targets.push_back(&NewTransform("mover"));
    long allocations = 0;
    for (int round = 0; round < 6; ++round) {
        // Eight tweens that end in the next pass, and one that goes on.
        for (int i = 0; i < 8; ++i) {
            targets[static_cast<std::size_t>(i)]->SetPosition({0.0f, 0.0f, 0.0f});
            platform::tween::DOMoveX(*targets[static_cast<std::size_t>(i)], 1.0f + static_cast<float>(round), kDt);
        }
        platform::tween::DOMoveY(NewTransform("slow"), 1.0f, 100.0f);
        const long pass = test_support::AllocationsDuring([&] { manager().Update(kDt, kDt); });
        if (round > 0) allocations += pass;  // the first pass sizes the kept buffer
        EXPECT_EQ(manager().TotalActiveTweens(), round + 1) << "round " << round;
        EXPECT_FLOAT_EQ(targets.back()->position().x, 1.0f + static_cast<float>(round));
    }
    EXPECT_EQ(allocations, 0);
}

}  // namespace
