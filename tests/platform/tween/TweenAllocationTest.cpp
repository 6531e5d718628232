// Frames in which tweens end free them without allocating, once the
// manager's clean-up buffer has grown: counted through a replaced global
// operator new in this test binary.

#include "TweenTestSupport.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tween_test::TweenTest;

class TweenAllocationTest : public TweenTest {
protected:
    // Four moves of one frame each: they all end in the next frame.
    void StartMoves(std::vector<platform::engine::Transform*>& objects) {
        for (auto* t : objects) platform::tween::DOMoveX(*t, t->position().x + 1.0f, kDt);
    }
};

TEST_F(TweenAllocationTest, AFrameWhereTweensEndFreesThemWithoutAllocating) {
    std::vector<platform::engine::Transform*> objects;
    for (int i = 0; i < 4; ++i) objects.push_back(&NewTransform());
    StartMoves(objects);
    Frames(2);  // the first ends: the buffer grows
    StartMoves(objects);
    EXPECT_EQ(test_support::AllocationsDuring([&] { Frames(2); }), 0);
    EXPECT_EQ(objects.front()->position().x, 2.0f);
    EXPECT_FALSE(platform::tween::TweenManager::For(host()).IsTweening(platform::tween::TweenTarget(*objects.front())));
}

}  // namespace
