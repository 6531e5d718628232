// Frames in which tweens end free them without allocating, once the
// manager's clean-up buffer has grown, and ended tweens' cores serve new
// tweens: counted through a replaced global operator new in this test binary.

#include "TweenTestSupport.h"

#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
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

// A tap's jump (a callback and two moves in a sequence) and a canvas fade,
// made again and again on the same objects: once the first round has ended,
// the cores, plugins, callbacks and destroy hooks need no new memory.
TEST_F(TweenAllocationTest, TweensMadeAgainOnWarmCoresAllocateNothing) {
    using namespace platform::tween;
    auto& jumper = NewTransform("jumper");
    auto& group = NewTransform("bubble").gameObject().AddComponent<platform::ui::CanvasGroup>();
    int beats = 0;
    auto round = [&] {
        const float y = jumper.position().y;
        Tween::Sequence()
            .AppendCallback([&beats] { ++beats; })
            .Append(DOMoveY(jumper, y + 0.3f, kDt))
            .Append(DOMoveY(jumper, y, kDt));
        DOFade(group, 0.0f, kDt).OnComplete([&group] { group.SetAlpha(1.0f); });
        Frames(3);
    };
    round();
    round();
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  for (int i = 0; i < 3; ++i) round();
              }),
              0);
    EXPECT_EQ(beats, 5);
    EXPECT_FLOAT_EQ(jumper.position().y, 0.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(manager().TotalActiveTweens(), 0);
}

}  // namespace
