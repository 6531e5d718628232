// Paths (length, blocked points, stepped marks), teleport claims on
// waypoints, and the path seeker walking a graph.

#include "PathFixture.h"

#include "level/workers/kinds/ITeleport.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/paths/PathSeeker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace paths_test {
namespace {

using level::EPathStepType;
using level::Path;
using ::testing::ElementsAre;

// Stands in for a building that takes walkers in. It counts the walkers handed over and lets a
// test switch its availability; as a component it can be destroyed along with its object.
class FakeTeleport : public platform::engine::Behaviour, public level::ITeleport {
public:
    void Teleported(level::IAIFacade&) override { ++teleported; }
    bool IsAvailability() override { return available; }
    bool available = true;
    int teleported = 0;
};

using PathTest = PathFixture;

// Only x and y count: from (0, 0) to (3, 4) is 5 despite the 9 in z. Two points that differ in z
// alone cover nothing and give the largest float, just like an empty path, while a path of a
// single point has length 0.
TEST_F(PathTest, LengthIsPlanarAndTheLargestFloatWhenNothingIsCovered) {
    constexpr float kMax = std::numeric_limits<float>::max();
    auto& a = Add({0, 0, 0});
    auto& b = Add({3, 4, 9});
    auto& c = Add({3, 4, -2});
    EXPECT_FLOAT_EQ(Path(Path::EPathStatus::Ok, {&a, &b}).Length(), 5.0f);
    EXPECT_FLOAT_EQ(Path(Path::EPathStatus::Ok, {&a}).Length(), 0.0f);
    EXPECT_EQ(Path(Path::EPathStatus::NotFound, {}).Length(), kMax);
    EXPECT_EQ(Path(Path::EPathStatus::Ok, {&b, &c}).Length(), kMax);
    // Positions are copied when the path is made.
    Path path(Path::EPathStatus::Ok, {&a, &b});
    b.transform().SetPosition({30, 40});
    EXPECT_FLOAT_EQ(path.Length(), 5.0f);
    // Membership goes by the waypoint itself, not by its place: b still belongs after moving, and
    // c does not, although it shares the x and y that b had.
    EXPECT_TRUE(path.OnPath(&b));
    EXPECT_FALSE(path.OnPath(&c));
}

// Objects stand on 0, 1 and 3. While the teleport on 1 is available only the two ends count, which
// gives 2; once it is not, point 1 counts too and gives 3.
TEST_F(PathTest, BlockedPointsSkipAvailableTeleportsAndCountTheEnds) {
    for (int i = 0; i < 4; ++i) Add({static_cast<float>(i), 0});
    Put(0);
    Put(1);
    Put(3);
    auto& teleport = SceneObject::Create("tunnel").AddComponent<FakeTeleport>();
    points[1]->SetTeleport(&teleport);
    Path path(Path::EPathStatus::Blocked, {points[0], points[1], points[2], points[3]});
    EXPECT_EQ(path.CountBlockedPoints(), 2);
    // Changed after the path was made: availability is asked at each count and not stored in the
    // path.
    teleport.available = false;
    EXPECT_EQ(path.CountBlockedPoints(), 3);
}

TEST_F(PathTest, WaypointHandsAWalkerToItsTeleportWhileTheTeleportLives) {
    auto& wp = Add({0, 0});
    auto& teleport = SceneObject::Create("house").AddComponent<FakeTeleport>();
    // Every accessor throws, so the test fails if the waypoint does more with the walker than pass
    // it on.
    class NoFacade : public level::IAIFacade {
        level::IAIMovementController& GetMovementController() override { throw std::logic_error("unused"); }
        level::IAIViewController& GetViewController() override { throw std::logic_error("unused"); }
        level::IAIAnimationController& GetAnimationController() override { throw std::logic_error("unused"); }
    } facade;
    EXPECT_FALSE(wp.TryTeleporting(facade));
    wp.SetTeleport(&teleport);
    EXPECT_TRUE(wp.IsTeleport());
    EXPECT_TRUE(wp.TryTeleporting(facade));
    EXPECT_EQ(teleport.teleported, 1);
    // The waypoint still had this teleport set. After the destruction it must report none, rather
    // than hand a walker to an object that is gone.
    platform::engine::Object::DestroyImmediate(&teleport.gameObject());
    EXPECT_FALSE(wp.IsTeleport());
    EXPECT_FALSE(wp.TryTeleporting(facade));
}

// A length of 3.5 with a step of 1 gives marks at 3.5, 2.5, 1.5 and 0.5. The start at 0 gets none,
// as the steps are counted from the end and do not land on it.
TEST_F(PathTest, SteppedMarksRunFromTheEndAndTurnWhiteAfterAnObject) {
    auto& start = Add({0, 0});
    auto& end = Add({3.5f, 0});
    auto marks = Path(Path::EPathStatus::Ok, {&start, &end}).GetSteppedPathFull(1.0f);
    ASSERT_EQ(marks.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(marks[i].Position, Vector3(3.5f - i, 0)) << i;
    EXPECT_EQ(marks[1].Type, EPathStepType::Green);

    // A single point has no stretch to step along, so there are no marks.
    EXPECT_TRUE(Path(Path::EPathStatus::Ok, {&start}).GetSteppedPathFull(1.0f).empty());

    auto& middle = Add({2, 0});
    // Index 2 follows the order of adding, so it means the middle point, although that is second
    // on the path.
    Put(2);
    marks = Path(Path::EPathStatus::Blocked, {&start, &middle, &end}).GetSteppedPathFull(1.0f);
    std::vector<EPathStepType> types;
    for (const auto& mark : marks) types.push_back(mark.Type);
    // From 3.5 toward the object at 2: white from the first step on.
    EXPECT_THAT(types, ElementsAre(EPathStepType::Green, EPathStepType::White, EPathStepType::White,
                                   EPathStepType::White));
}

class SeekerTest : public PathFixture {
protected:
    // Four points at x = 0, 2, 4 and 6. The graph has to be built before the seeker, which takes a
    // reference to it.
    SeekerTest() {
        for (int i = 0; i < 4; ++i) Add({static_cast<float>(i) * 2, 0});
        Chain({0, 1, 2, 3});
        Build();
        walker = &SceneObject::Create("walker");
        seeker = std::make_unique<level::PathSeeker>(*graph, walker->transform());
    }
    // Plays the part of the mover: reads the current waypoint, puts the walker on it and reports
    // it as reached. The limit ends the loop should the seeker never run out of waypoints.
    std::vector<int> Walk(int limit = 10) {
        std::vector<int> visited;
        for (level::WayPoint* wp = seeker->GetCurrentWayPoint(); wp != nullptr && limit-- > 0;
             wp = seeker->GetCurrentWayPoint()) {
            visited.push_back(graph->GetWayPointIndex(wp));
            walker->transform().SetPosition(wp->transform().position());
            seeker->CompleteWayPoint();
        }
        return visited;
    }
    SceneObject* walker = nullptr;
    std::unique_ptr<level::PathSeeker> seeker;
};

TEST_F(SeekerTest, InclusiveDecidesWhetherTheLastWaypointIsHandedOut) {
    // The target lies half a unit beside point 3 and still resolves to that waypoint.
    seeker->SetTarget(Vector3(6, 0.5f), true);
    EXPECT_THAT(Walk(), ElementsAre(0, 1, 2, 3));
    seeker->Reset();
    seeker->SetTarget(Vector3(0, 0), false);  // from 3 (the walk was through: from the walker)
    EXPECT_THAT(Walk(), ElementsAre(3, 2, 1));
}

TEST_F(SeekerTest, AfterAResetInMidWalkTheNextPathStartsAtTheWaypointBeingApproached) {
    walker->transform().SetPosition({0.1f, 0});
    seeker->SetTarget(Vector3(6, 0), true);
    seeker->CompleteWayPoint();  // reached 0, heading for 1
    // At 0.8 the walker is nearer to point 0 (0.8 away) than to point 1 (1.2 away). The next path
    // begins at 1 all the same, because that is where it was heading.
    walker->transform().SetPosition({0.8f, 0});
    seeker->Reset();
    seeker->SetTarget(Vector3(0, 0), true);
    EXPECT_THAT(Walk(), ElementsAre(1, 0));
}

TEST_F(SeekerTest, ObjectTargetsUseTheirWaypointAndVanishToZero) {
    SceneObject& house = Put(2, "house");
    house.transform().SetPosition({50, 50});  // far away, but attached to 2
    seeker->SetTarget(house, true);
    EXPECT_THAT(Walk(), ElementsAre(0, 1, 2));
    EXPECT_EQ(seeker->GetTarget()->GetPosition(), Vector3(50, 50));
    // With the object gone the target's position falls back to zero, but the waypoint found for it
    // earlier is kept.
    platform::engine::Object::DestroyImmediate(&house);
    EXPECT_EQ(seeker->GetTarget()->GetPosition(), Vector3::zero());
    EXPECT_EQ(seeker->GetWayPoint(), points[2]);
}

}  // namespace
}  // namespace paths_test
