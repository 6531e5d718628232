/*
 * Drives falling stars, meteors and waypoint movers through simulated frames, and checks the
 * geometry of queue paths and flight arcs directly. The timed tests build the level, create a
 * controller with short, round times, and then compare its state before and after those times have
 * passed. Waypoints are added before BuildKindsLevel, which hands them to the level installer.
 * Spots count as taken or free through attachments in the path graph, which the meteor and the
 * movers change as they go.
 */
#include "level/interactables/kinds/hazards/MeteorStateController.h"
#include "level/interactables/kinds/hazards/StarfallStateController.h"
#include "level/interactables/kinds/movers/FlyingStateController.h"
#include "level/interactables/kinds/movers/MovingStateController.h"
#include "level/interactables/kinds/queue/QueuePath.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/interactables/states/moving/MovingState.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::QueuePath;

class HazardsTest : public KindsFixture {
protected:
    level::StarfallStateController& Star(float wait) {
        auto balance = Balance(wait);
        return MakeInteractable<level::StarfallStateController>(
            "Star", {0, 0, 0}, {WithBalance<ProbeState>(balance), State<ProbeState>()},
            [](level::StarfallStateController& s, SceneObject&) {
                // Equal bounds of 0 leave nothing to chance, so the wait is exactly the time given
                // in the balance.
                s.TimeoutBiasFrom = s.TimeoutBiasTo = 0;
                s.Duration = 1;
                s.Path = {Vector3{2, 0, 0}, Vector3{4, 0, 0}};
                level::AdditionalResourceDropSettingsWeighed a, b;
                // The two settings differ in Count, so the count alone tells which one was drawn.
                a.RandomWeight = 1;
                a.Count = 1;
                b.RandomWeight = 3;
                b.Count = 2;
                s.ResourceDropSettings = {a, b};
            });
    }
};

TEST_F(HazardsTest, AStarWaitsExactlyItsPeriodWithoutBiasAndFliesOnlyInPlay) {
    BuildKindsLevel();
    auto& star = Star(1);
    Pause().SetGamePaused(true);
    // Five seconds pass while paused, five times the star's wait. A clock that ran during the
    // pause would have launched it.
    Step(50, 0.1f);
    EXPECT_FALSE(star.IsMoving());
    Pause().SetGamePaused(false);
    // Nine frames make 0.9 s, just short of the 1 s wait. Two more make 1.1 s, which leaves one
    // frame of room for rounding in the summed frame times.
    Step(9, 0.1f);
    EXPECT_FALSE(star.IsMoving());
    Step(2, 0.1f);
    EXPECT_TRUE(star.IsMoving());
    // Long enough for the 1 s flight, yet too short for another 1 s wait to end as well, so the
    // star is caught at rest.
    StepSeconds(1.2f, 0.1f);
    EXPECT_FALSE(star.IsMoving());  // back at its start after the flight
    EXPECT_NEAR(star.transform().localPosition().x, 0, 1e-4);
}

TEST_F(HazardsTest, FlightsAndDropsDrawFromTheSeededSourceSoTwoRunsAgree) {
    BuildKindsLevel();
    auto run = [&](std::uint64_t seed) {
        // The seeded source must be in place before the star is made and stepped, and it lasts
        // until the run returns, so both the path and the drops are drawn from it.
        platform::random::ScopedGlobalRandom random(seed);
        auto& star = Star(0);
        // Set after the star is made but before its first step, so the flight that starts in the
        // next frames has path points shifted at random.
        star.PathBiasFrom = 0;
        star.PathBiasTo = 1;
        Step(2, 0.1f);
        std::vector<float> drawn;
        for (const Vector3& point : star.GetFlightPath()) drawn.push_back(point.x);
        for (int i = 0; i < 20; ++i) drawn.push_back(static_cast<float>(star.ChooseDropSettings()->Count));
        return drawn;
    };
    const auto first = run(7);
    EXPECT_EQ(first, run(7));
    // The 20 drop choices and the biased path points together make it very unlikely that two seeds
    // give equal lists.
    EXPECT_NE(first, run(8));
}

TEST_F(HazardsTest, ASecondCatchOfTheSameFlightIsIgnored) {
    BuildKindsLevel();
    auto& star = Star(0);
    Step(2, 0.1f);
    // Both catches come with no frame between them, while the first is still being played out.
    star.OnInteractionFinished(1);
    star.OnInteractionFinished(1);
    EXPECT_TRUE(star.IsInteracted());
    StepSeconds(0.4f, 0.1f);  // shrunk: dropped and stepped on once
    EXPECT_EQ(star.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(star.IsInteracted());
}

TEST_F(HazardsTest, AMeteorWaitsForAFreeSpotThenFallsAndBlocksIt) {
    auto& point = AddWayPoint({5, 0, 0});
    BuildKindsLevel();
    auto& stone = SceneObject::Create("Stone");
    // The stone takes the spot before the meteor exists, so the meteor finds it occupied from the
    // start.
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(&point, &stone, true);
    auto& meteor = MakeInteractable<level::MeteorStateController>(
        "Meteor", {5, 0, 0}, {State<ProbeState>(), WithBalance<level::ManyTapState>(Balance(1)), State<ProbeState>()},
        [](level::MeteorStateController& m, SceneObject&) {
            m.DelayFalling = 2;
            m.TimeFalling = 1;
        });
    auto* first = meteor.States[0]->GetGameObject();
    EXPECT_FALSE(first->activeSelf());
    // One second passes with the spot taken and the meteor stays idle. Once the stone is detached,
    // a single frame is enough for it to start.
    Step(10, 0.1f);
    EXPECT_FALSE(meteor.IsFalling());
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(&point, &stone, false);
    Step(1, 0.1f);
    EXPECT_TRUE(meteor.IsFalling());
    // IsFalling is already true during the 2 s delay, while the object stays hidden: after about
    // 1.8 s it is inactive, and after about 2.2 s it is visible and still above the ground. A
    // further 1.2 s carries it past 2 + 1 = 3 s, when it has landed and moved to state 1.
    StepSeconds(1.7f, 0.1f);
    EXPECT_FALSE(first->activeSelf());
    StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(first->activeSelf());
    // The spot is taken while the meteor is still in the air, not on landing.
    EXPECT_TRUE(point.IsAttached(&meteor.gameObject()));
    EXPECT_GT(meteor.transform().position().y, 0.1f);
    StepSeconds(1.2f, 0.1f);
    EXPECT_EQ(meteor.GetCurrentStateIndex(), 1);
    EXPECT_NEAR(meteor.transform().position().x, 5, 1e-3);
}

TEST(QueuePathTest, TheTargetGoesBeforeTheNearestSegmentAndThePathIsResampled) {
    using V = Vector3;
    // The target at x = 15 lies on the segment from 10 to 20, yet it goes in front of that
    // segment's first point. The path therefore runs 0, 15, 10, 20 and doubles back.
    EXPECT_EQ(QueuePath::InsertTarget({V{0, 0, 0}, V{10, 0, 0}, V{20, 0, 0}}, V{15, 0, 0}),
              (std::vector<V>{V{0, 0, 0}, V{15, 0, 0}, V{10, 0, 0}, V{20, 0, 0}}));
    // The last argument shifts the whole path: 10 units at a spacing of 1 give 11 points from x =
    // 100 to 110. The target at 5 becomes index 5, the end is index 10, and index 3 lies at 103.
    const auto path = QueuePath::Build({V{0, 0, 0}, V{10, 0, 0}}, V{5, 0, 0}, V{100, 0, 0});
    ASSERT_EQ(path.size(), 11u);
    EXPECT_EQ(path[5].Type, level::EQueuePointType::Target);
    EXPECT_EQ(path[10].Type, level::EQueuePointType::End);
    EXPECT_FLOAT_EQ(path[3].Position.x, 103);
    // The number of points is the whole part of the length plus one: 1.9 gives 1 + 1 = 2, and 3.5
    // gives 3 + 1 = 4.
    EXPECT_EQ(QueuePath::Resample({V{0, 0, 0}, V{1.9f, 0, 0}}).size(), 2u);
    EXPECT_EQ(QueuePath::Resample({V{0, 0, 0}, V{3.5f, 0, 0}}).size(), 4u);
    // 104.4 is nearest to the point at 104, which is index 4. The height of 3 adds equally to the
    // distance of every point and does not change the choice.
    EXPECT_EQ(QueuePath::GetNearestIndex(path, V{104.4f, 3, 0}), 4);
    // The end index may be lower than the start: 5 to 3 covers 5, 4 and 3, both ends included.
    EXPECT_EQ(QueuePath::GetPath(path, 5, 3).size(), 3u);
}

class MoversTest : public KindsFixture {};

TEST_F(MoversTest, AFlightArcsOverTheMidpoint) {
    // Both flights are 4 long but their heights differ, so the height follows where the midpoint
    // lies and not the length: a midpoint at x = 4 gives 2, and one at the origin gives 0.
    EXPECT_EQ(level::FlyingStateController::ControlPoint({2, 0, 0}, {6, 0, 0}), (Vector3{4, 2, 0}));
    EXPECT_EQ(level::FlyingStateController::ControlPoint({-2, 0, 0}, {2, 0, 0}), (Vector3{0, 0, 0}));
}

TEST_F(MoversTest, AMoverWalksOneWaypointPerTapAndLeavesItsMovingStateAfterTheLast) {
    auto& a = AddWayPoint({2, 0, 0});
    auto& b = AddWayPoint({4, 0, 0});
    a.ConnectedWayPoints.emplace_back(&b);  // the walk follows the graph
    BuildKindsLevel();
    auto& mover = MakeInteractable<level::MovingStateController>(
        "Cart", {0, 0, 0}, {State<ProbeState>(), State<level::MovingState>(), State<ProbeState>()},
        [&](level::MovingStateController& m, SceneObject&) { m._wayPoints = {&a, &b}; });
    mover.OnInteractionFinished(1);  // into the moving state, which walks to a
    EXPECT_EQ(mover.GetCurrentStateIndex(), 1);
    // Enough time for one leg of 2 units. With b still ahead the mover returns to state 0 and
    // waits for the next tap, attached to a.
    StepSeconds(2.2f, 0.1f);
    EXPECT_EQ(mover.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(a.IsAttached(&mover.gameObject()));
    mover.OnInteractionFinished(1);
    // The mover gives up its waypoint as soon as the second walk begins, before a frame has
    // passed.
    EXPECT_FALSE(a.IsAttached(&mover.gameObject()));
    StepSeconds(2.2f, 0.1f);
    // No waypoint is left after b, so the mover goes on past moving state 1 to state 2.
    EXPECT_EQ(mover.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(b.IsAttached(&mover.gameObject()));
}

TEST_F(MoversTest, AFireworkRocketSendsAMoverStraightToItsLastWaypoint) {
    auto& a = AddWayPoint({2, 0, 0});
    auto& b = AddWayPoint({4, 0, 0});
    auto& c = AddWayPoint({6, 0, 0});
    a.ConnectedWayPoints.emplace_back(&b);  // the walk follows the graph
    b.ConnectedWayPoints.emplace_back(&c);
    BuildKindsLevel();
    auto& mover = MakeInteractable<level::MovingStateController>(
        "Cart", {0, 0, 0}, {State<ProbeState>(), State<level::MovingState>(), State<ProbeState>()},
        [&](level::MovingStateController& m, SceneObject&) { m._wayPoints = {&a, &b, &c}; });
    mover.OnFireworkRocketHit();
    // The hit drops a and b from the list, which makes c the next and also the last stop. The
    // links between the waypoints stay, since the walk still needs them to find its way.
    EXPECT_EQ(mover._wayPoints, (std::vector<level::WayPoint*>{&c}));
    if (mover.GetCurrentStateIndex() == 0) mover.OnInteractionFinished(1);  // the hit itself may finish the work
    // Time for the 6 units from the start to c in one go, without a tap at a or b.
    StepSeconds(6.5f, 0.1f);
    EXPECT_EQ(mover.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(c.IsAttached(&mover.gameObject()));
    EXPECT_FALSE(a.IsAttached(&mover.gameObject()));
}

}  // namespace
}  // namespace kinds_test
