/*
 * Drives a mover through its states frame by frame and checks where it stands, which way it faces
 * and which state it is in. The fixture lays out a small waypoint graph, and each mover built on
 * it has the moving state at index 1 between two probes, so a finished leg shows as index 2. A
 * test starts the leg by finishing the interaction of state 0 and then steps time. The last two
 * tests check the pure step and facing functions without a level.
 */
#include "level/interactables/kinds/movers/MovingStateController.h"
#include "level/interactables/states/moving/MoveStep.h"
#include "level/interactables/states/moving/MovingState.h"
#include "platform/engine/animation/Animator.h"
#include "tests/level/interactables/states/moving/MovingFixture.h"

#include <gtest/gtest.h>

namespace moving_test {
namespace {

using interactables_test::ProbeState;
using level::MovingState;
using level::MovingStateController;

// a(0,0) - b(2,0) - c(0,2): the way from a to c turns at b.
class MovingStateTest : public MovingFixture {
protected:
    void SetUp() override {
        a = &AddWayPoint({0, 0, 0});
        b = &AddWayPoint({2, 0, 0});
        c = &AddWayPoint({0, 2, 0});
        // Left unlinked on purpose: a leg to it has a valid stop but no path.
        d = &AddWayPoint({6, 6, 0});  // on no way
        Link(*a, *b);
        Link(*b, *c);
        BuildStatesLevel();
    }

    // The cart starts over a, but at depth 5 while the waypoints lie at 0, so a test can tell
    // whether travel keeps the depth.
    MovingStateController& Mover(WayPoint& stop, std::function<void(MovingState&)> setup = {}) {
        return MakeMover<MovingStateController>(
            "Cart", {0, 0, 5},
            {State<ProbeState>(), State<MovingState>([setup](MovingState& s) {
                 // Set before the caller's setup runs, so a setup may override it. At 2 units a
                 // second a 0.1 s step covers 0.2 units.
                 s.Speed = 2;
                 // Calling an empty std::function throws, hence the check for the defaulted
                 // argument.
                 if (setup) setup(s);
             }),
             State<ProbeState>()},
            [&stop](MovingStateController& m) { m._wayPoints = {&stop}; });
    }

    WayPoint *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(MovingStateTest, ALegFollowsTheGraphFacingEachStretchAndEndsAttachedAtItsStop) {
    auto& mover = Mover(*c);
    auto& view = ViewOf(mover);
    mover.OnInteractionFinished(1);  // into the moving state: the leg to c starts
    ASSERT_EQ(mover.GetCurrentStateIndex(), 1);
    std::vector<eDirection> facings;
    int frames = 0;
    // The cap turns a mover that does not arrive into a failed expectation instead of an endless
    // loop.
    while (mover.GetCurrentStateIndex() == 1 && frames < 100) {
        Step(1, 0.1f);
        ++frames;
        const Vector3 p = mover.transform().position();
        // Along a-b (y = 0) or along b-c (x + y = 2), never across.
        EXPECT_TRUE(std::abs(p.y) < 1e-4f || std::abs(p.x + p.y - 2) < 1e-4f) << p;
        EXPECT_FLOAT_EQ(p.z, 5);
        // Only changes are recorded, so the list holds one entry per stretch however many frames
        // it lasts.
        if (facings.empty() || facings.back() != view.GetDirection()) facings.push_back(view.GetDirection());
    }
    // 2 + 2.83 units at 0.2 a frame, the turn and the end each take a frame.
    EXPECT_GE(frames, 25);
    // The first stretch takes 2 / 0.2 = 10 frames and the second 2.83 / 0.2, rounded up to 15.
    // With the two extra frames that is 27, and the bounds leave room for rounding.
    EXPECT_LE(frames, 28);
    EXPECT_EQ(mover.GetCurrentStateIndex(), 2);
    EXPECT_EQ(Planar(mover.transform().position()), (Vector3{0, 2, 0}));
    EXPECT_TRUE(c->IsAttached(&mover.gameObject()));
    // The stretch a-b has y = 0 and faces BottomRight, and b-c runs towards (-2, 2) and faces
    // TopLeft. The closing BottomRight is also what DirectionOf gives for a move of zero length.
    EXPECT_EQ(facings, (std::vector<eDirection>{eDirection::BottomRight, eDirection::TopLeft, eDirection::BottomRight}));
}

TEST_F(MovingStateTest, AMoverWhoseWayIsCutWaitsFacingBottomAndGoesOnOnceItIsClear) {
    auto& stone = SceneObject::Create("Stone");
    auto& graph = scene->Resolve<level::IPathGraph>();
    // The only way from a to c passes b, so something attached there cuts it.
    graph.ToggleGameObjectAttachment(b, &stone, true);
    auto& mover = Mover(*c);
    mover.OnInteractionFinished(1);
    Step(10, 0.1f);
    EXPECT_EQ(Planar(mover.transform().position()), (Vector3{0, 0, 0}));
    EXPECT_EQ(ViewOf(mover).GetDirection(), eDirection::Bottom);
    // Still the moving state: a blocked way is waited out, unlike a missing one, which ends the
    // leg.
    EXPECT_EQ(mover.GetCurrentStateIndex(), 1);
    graph.ToggleGameObjectAttachment(b, &stone, false);
    // One frame is enough: the mover resumes by itself and covers 0.2 units, with no new
    // interaction.
    Step(1, 0.1f);
    EXPECT_GT(mover.transform().position().x, 0.1f);
}

TEST_F(MovingStateTest, ALegWithoutAPathEndsOnItsFirstTick) {
    auto& mover = Mover(*d);
    mover.OnInteractionFinished(1);
    ASSERT_EQ(mover.GetCurrentStateIndex(), 1);
    Step(1, 0.1f);
    // With no path to walk the leg counts as finished, so the controller advances although the
    // mover has not left its place.
    EXPECT_EQ(mover.GetCurrentStateIndex(), 2);
    EXPECT_EQ(Planar(mover.transform().position()), (Vector3{0, 0, 0}));
}

TEST_F(MovingStateTest, WhilePausedAMoverNeitherWalksNorAnimates) {
    platform::engine::Animator* animator = nullptr;
    auto& mover = Mover(*c, [&animator](MovingState& s) { animator = &s.gameObject().AddComponent<platform::engine::Animator>(); });
    mover.OnInteractionFinished(1);
    Pause().SetGamePaused(true);
    // No step lies between the pause and this check, so the animator must be stopped by the pause
    // change itself and not by the next tick.
    EXPECT_EQ(animator->speed(), 0.0f);
    Step(10, 0.1f);
    EXPECT_EQ(Planar(mover.transform().position()), (Vector3{0, 0, 0}));
    Pause().SetGamePaused(false);
    EXPECT_EQ(animator->speed(), 1.0f);
    Step(2, 0.1f);
    EXPECT_GT(mover.transform().position().x, 0.1f);
}

TEST_F(MovingStateTest, AMoverShowsNeitherHintNorOutline) {
    auto& mover = Mover(*c);
    mover.OnInteractionFinished(1);
    auto* state = dynamic_cast<MovingState*>(mover.CurrentState());
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->IsShowingHint());
    EXPECT_FALSE(state->IsShowingOutline());
}

// Left needs x below zero, and a top facing needs y above zero together with a nonzero x. That is
// why straight up, (0, 1), and no move at all both fall back to BottomRight.
TEST(MoveStepTest, FacingFollowsTheSignsOfTheMove) {
    struct Case {
        float x, y;
        eDirection expected;
    };
    const Case cases[] = {
        {1, 1, eDirection::TopRight},     {-1, -1, eDirection::BottomLeft}, {-1, 0, eDirection::BottomLeft},
        {-1, 1, eDirection::TopLeft},     {1, -1, eDirection::BottomRight}, {1, 0, eDirection::BottomRight},
        {0, 1, eDirection::BottomRight},  {0, 0, eDirection::BottomRight},
    };
    for (const Case& c : cases) EXPECT_EQ(level::DirectionOf(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(MoveStepTest, AStepThatWouldOvershootLandsOnTheTargetAndKeepsDepth) {
    // The step would be 5 * 0.5 = 2.5 units, but the target is 1 away. Depth stays 3, from the
    // start point and not from the target.
    EXPECT_EQ(level::StepTowards({0, 0, 3}, {1, 0, 0}, 5, 0.5f), (Vector3{1, 0, 3}));
    // The target is 5 units away, so one unit of travel is a fifth of (4, 3).
    EXPECT_EQ(level::StepTowards({0, 0, 3}, {4, 3, 0}, 1, 1), (Vector3{0.8f, 0.6f, 3}));
    // Zero distance must give the start point back, without dividing by that distance.
    EXPECT_EQ(level::StepTowards({2, 2, 1}, {2, 2, 0}, 1, 1), (Vector3{2, 2, 1}));
}

}  // namespace
}  // namespace moving_test
