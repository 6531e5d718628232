/*
 * Checks a wheel that carries three children around a closed ring of points when its button is
 * clicked. A click gives the children new key points and starts a timed move towards them; where
 * they come to rest decides who accepts input. The plain kind unlocks the child at point 0, the
 * counter kind unlocks all of them on its target press. The tests read both the key points, which
 * change with the click, and the positions, which follow over time.
 */
#include "level/interactables/kinds/buttons/InfinityButtonController.h"
#include "level/interactables/kinds/rotation/RotationController.h"
#include "level/interactables/kinds/rotation/RotationControllerWithCounter.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

class RotationPuzzleTest : public KindsFixture {
protected:
    template <class T>
    T& Ring(std::function<void(T&)> configure = {}) {
        // Button and children must exist before the wheel, because its configure callback copies
        // them into the controller.
        button = &MakeInteractable<level::InfinityButtonController>("Lever", {0, 0, 0}, {State<ProbeState>()});
        children.clear();
        for (int i = 0; i < 3; ++i) {
            children.push_back(&MakeInteractable<level::StateController>("Seat" + std::to_string(i), {0, 0, 0},
                                                                         {State<ProbeState>()}));
        }
        auto timed = Balance();
        // A full step takes 1 s. The tests wait 1.1 s for one and 0.6 s for half of one.
        timed->InteractionTime = 1;
        return MakeInteractable<T>("Wheel", {0, 0, 0}, {WithBalance<ProbeState>(timed)}, [this, configure](T& r, SceneObject&) {
            r.Buttons = {button};
            r.ChildrenControllers = children;
            // Point i lies at x = i, so a child's x can be read directly as a point index. 30
            // points shared by 3 children give a step of 10.
            for (int i = 0; i < 30; ++i) r.Points.push_back(Vector3{static_cast<float>(i), 0, 0});
            if (configure) configure(r);
        });
    }
    // Listed in the order the children were made, not in their order on the ring.
    std::vector<int> Keys(level::RotationController& ring) {
        return {ring.GetKeyPoint(children[0]), ring.GetKeyPoint(children[1]), ring.GetKeyPoint(children[2])};
    }
    std::vector<float> Xs() {
        return {children[0]->transform().position().x, children[1]->transform().position().x,
                children[2]->transform().position().x};
    }
    level::InfinityButtonController* button = nullptr;
    std::vector<level::StateController*> children;
};

TEST_F(RotationPuzzleTest, ChildrenStartBeforeTheirKeyPointsAndOnlyTheOneAtPointZeroBecomesUsable) {
    BuildKindsLevel();
    auto& ring = Ring<level::RotationController>();
    EXPECT_EQ(ring.GetStep(), 10);
    // Order c0, c2, c1: key points 0, 20, 10, half a step before them.
    EXPECT_EQ(Keys(ring), (std::vector<int>{0, 20, 10}));
    // Half a step is 5 points: 0 - 5 wraps round to 25, 20 - 5 = 15 and 10 - 5 = 5.
    EXPECT_EQ(Xs(), (std::vector<float>{25, 15, 5}));
    for (auto* child : children) EXPECT_FALSE(child->IsInputAvailable());

    // The first click covers just the missing half step, from 25 over the end of the ring to 0 for
    // the first child. The key points stay as they are.
    ring.Click(*button);
    StepSeconds(0.6f, 0.05f);
    EXPECT_TRUE(children[0]->IsInputAvailable());
    EXPECT_FALSE(children[1]->IsInputAvailable());
    EXPECT_FALSE(children[2]->IsInputAvailable());

    // Now a whole step: 0 becomes 10, 20 + 10 wraps to 0 and 10 becomes 20. The second child
    // reaches point 0 and the first loses its input.
    ring.Click(*button);
    StepSeconds(1.1f, 0.05f);
    EXPECT_EQ(Keys(ring), (std::vector<int>{10, 0, 20}));
    EXPECT_TRUE(children[1]->IsInputAvailable());
    EXPECT_FALSE(children[0]->IsInputAvailable());
}

TEST_F(RotationPuzzleTest, APressDuringAMoveStopsTheEarlierMove) {
    BuildKindsLevel();
    auto& ring = Ring<level::RotationController>();
    ring.Click(*button);
    StepSeconds(0.6f, 0.05f);
    ring.Click(*button);  // 0 -> 10 for c0
    StepSeconds(0.3f, 0.05f);
    ring.Click(*button);  // from key 10 to 20; the move to 10 must not finish and activate or move c0 any more
    StepSeconds(1.1f, 0.05f);
    // Two whole steps from 0, 20, 10: the first child gets 20, the second 40 - 30 = 10, the third
    // 30 - 30 = 0. The interrupted press still counts in full.
    EXPECT_EQ(Keys(ring), (std::vector<int>{20, 10, 0}));
    EXPECT_NEAR(children[0]->transform().position().x, 20, 1e-3);
    EXPECT_TRUE(children[2]->IsInputAvailable());
    EXPECT_FALSE(children[0]->IsInputAvailable());
    EXPECT_FALSE(children[1]->IsInputAvailable());
}

TEST_F(RotationPuzzleTest, TheCounterKindMovesHalfAStepOnItsTargetPressAndUnlocksEveryChild) {
    BuildKindsLevel();
    auto& ring = Ring<level::RotationControllerWithCounter>();
    // This kind starts 2 points before the key points instead of half a step: 0 - 2 wraps to 28,
    // then 18 and 8.
    EXPECT_EQ(Xs(), (std::vector<float>{28, 18, 8}));
    ring.Click(*button);
    StepSeconds(0.3f, 0.05f);
    // The second click is the target press. It adds 5 instead of 10, so the key points 0, 20, 10
    // become 5, 25, 15 and no child rests at point 0.
    ring.Click(*button);
    EXPECT_TRUE(ring.IsHalfPath());
    StepSeconds(0.6f, 0.05f);
    EXPECT_EQ(Keys(ring), (std::vector<int>{5, 25, 15}));
    for (auto* child : children) EXPECT_TRUE(child->IsInputAvailable());
}

}  // namespace
}  // namespace kinds_test
