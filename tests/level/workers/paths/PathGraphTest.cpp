// The walk graph: construction, least-cost search and its read-back,
// blocking, cache, nearest-waypoint queries and attachment.

#include "PathFixture.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "devtools/IVisualDebugManager.h"
#include "platform/random/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>

namespace paths_test {
namespace {

using level::Path;
using ::testing::ElementsAre;

using PathGraphTest = PathFixture;

// Waypoint 1 ends up with two neighbours although the designer gave it only one. The order matters
// too: the designer's entry stays first and the learned way back goes behind it.
TEST_F(PathGraphTest, ConstructionMakesLinksSymmetricAndDropsEmptyEntries) {
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Link(1, 2);
    Link(0, 1);  // 1 learns 0 after its designer neighbour 2
    SceneObject& gone = SceneObject::Create("gone");
    points[0]->ConnectedGameObjects.emplace_back(&gone);
    // The reference on waypoint 0 now has no living target. Building the graph has to remove the
    // entry itself, so the list is empty afterwards rather than holding a dead reference.
    platform::engine::Object::DestroyImmediate(&gone);
    Build();
    ASSERT_EQ(points[1]->ConnectedWayPoints.size(), 2u);
    EXPECT_EQ(points[1]->ConnectedWayPoints[0].Get(), points[2]);
    EXPECT_EQ(points[1]->ConnectedWayPoints[1].Get(), points[0]);
    EXPECT_EQ(points[2]->ConnectedWayPoints[0].Get(), points[1]);
    EXPECT_TRUE(points[0]->ConnectedGameObjects.empty());
    // Both links were placed towards the higher index, so the way from 2 to 0 runs over learned
    // back links alone.
    EXPECT_EQ(graph->SearchPath(2, 0)->PathStatus, Path::EPathStatus::Ok);
}

TEST_F(PathGraphTest, NeighbourOutsideTheGraphIsInvalidLevelData) {
    Add({0, 0});
    SceneObject& stray = SceneObject::Create("stray");
    auto& outsider = stray.AddComponent<level::WayPoint>();
    points[0]->ConnectedWayPoints.emplace_back(&outsider);
    // The graph gets waypoint 0 only, while that waypoint still names the outsider as a neighbour.
    // The constructor is called directly because it is expected to throw before there is a graph
    // to keep.
    std::vector<level::WayPoint*> only = {points[0]};
    EXPECT_THROW(level::PathGraph(only, bus), std::invalid_argument);
}

// The first case also pins the measure to the plane: its second waypoint lies 5 deep, which would
// make the link about 5.1 long if depth counted, yet the mean is 1.
TEST_F(PathGraphTest, AverageDistanceCountsOnlyLinksBelowOneAndAHalfTimesTheRunningMean) {
    struct Case {
        const char* name;
        std::vector<Vector3> positions;
        std::vector<std::pair<int, int>> links;
        float expected;
    };
    const std::vector<Case> cases = {
        // Each link is seen from both ends: (1 + 1) / 2.
        {"one short link", {{0, 0}, {1, 0, 5}}, {{0, 1}}, 1.0f},
        // 1 counts; then 3 >= 1.5 x 1 is left out.
        {"long link filtered", {{0, 0}, {1, 0}, {4, 0}}, {{0, 1}, {1, 2}}, 1.0f},
        // No link passes: 0, not a NaN.
        {"every link too long", {{0, 0}, {5, 0}}, {{0, 1}}, 0.0f},
        {"no links at all", {{0, 0}, {5, 0}}, {}, 0.0f},
        {"no waypoints", {}, {}, 0.0f},
    };
    for (const Case& c : cases) {
        // Only the list handed to the graph is emptied. Waypoints of earlier cases stay in the
        // scene, linked among themselves, and do not reach the next graph.
        points.clear();
        for (const Vector3& p : c.positions) Add(p);
        for (auto [a, b] : c.links) Link(a, b);
        Build();
        EXPECT_FLOAT_EQ(graph->AverageDistanceBetweenPoints(), c.expected) << c.name;
        EXPECT_FALSE(std::isnan(graph->AverageDistanceBetweenPoints())) << c.name;
    }
}

// A step costs 1 plus the rounded distance times 100. The two halves together fix the rounding:
// 2.5 gives 1 + 2 = 3 and 3.5 gives 1 + 4 = 5, while rounding halves up would give 4 and 5, and
// cutting them off 3 and 4.
TEST_F(PathGraphTest, StepCostRoundsHalvesToEvenAndUsesThreeDimensions) {
    Add({0, 0});
    Add({0.025f, 0});  // 2.5 -> 2
    Add({-0.035f, 0});  // 3.5 -> 4
    Add({0, 0, 3});     // depth counts: 300
    Link(0, 1);
    Link(0, 2);
    Link(0, 3);
    Build();
    graph->SearchPathFull(0, 3);
    EXPECT_EQ(graph->LastCost(1), 3);
    EXPECT_EQ(graph->LastCost(2), 5);
    EXPECT_EQ(graph->LastCost(3), 301);
}

// Costs are read after SearchPathFull here because SearchPath keeps answering from its cache until
// an attachment changes, and moving a waypoint is no such change.
TEST_F(PathGraphTest, StepCostsFollowWaypointsThatMove) {
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Chain({0, 1, 2});
    Build();
    graph->SearchPathFull(0, 2);
    EXPECT_EQ(graph->LastCost(2), 202);
    points[2]->transform().SetPosition({4, 0});
    graph->SearchPathFull(0, 2);
    // The second link now runs from x = 1 to x = 4, so it costs 1 + 300 where it cost 101 before.
    EXPECT_EQ(graph->LastCost(2), 101 + 301);
    root->transform().SetPosition({0, 5});  // moving the parent moves them all alike
    // Set after the parent's move, so this is the final world position. Waypoint 2 is not touched
    // itself and reaches (4, 5) only through the parent.
    points[1]->transform().SetPosition({1, 10});
    graph->SearchPathFull(0, 2);
    // (0, 5), (1, 10), (4, 5): sqrt(26) and sqrt(34) apart.
    EXPECT_EQ(graph->LastCost(2), (1 + 510) + (1 + 583));
}

// A waypoint placed absurdly far (or at no number) costs the capped step
// length to enter: costs stay positive and a detour over it never looks
// cheaper than the short way.
TEST_F(PathGraphTest, AbsurdPositionsCostTheCappedStepAndNeverLookCheap) {
    Add({0, 0});
    // Close to the largest float: squaring a difference of this size overflows to infinity, so the
    // cap has to hold for infinity as well as for the NaN of waypoint 3.
    Add({3.4e38f, 0});
    Add({1, 0});
    Add({std::numeric_limits<float>::quiet_NaN(), 0});
    Link(0, 1);
    Link(1, 2);
    Link(0, 2);
    Link(2, 3);
    Build();
    // The way over waypoint 1 would cost two capped steps, the direct link 101.
    EXPECT_THAT(Indices(*graph->SearchPath(0, 2)), ElementsAre(0, 2));
    graph->SearchPathFull(0, 3);
    // 1e12f is not exactly 10^12 as a float. Casting the same float literal gives the expected
    // value the same rounding.
    const std::int64_t capped = 1 + static_cast<std::int64_t>(1e12f);
    EXPECT_EQ(graph->LastCost(2), 101);
    EXPECT_EQ(graph->LastCost(1), capped);
    EXPECT_EQ(graph->LastCost(3), 101 + capped);
    // Any way between these two takes two capped steps, a sum near 2 x 10^12. That is far beyond
    // 32 bits, so costs need a 64-bit type to stay positive.
    EXPECT_EQ(graph->SearchPath(1, 3)->PathStatus, Path::EPathStatus::Ok);
}

TEST_F(PathGraphTest, SearchToItselfIsOneWaypointOk) {
    Add({0, 0});
    Add({1, 0});
    Link(0, 1);
    Put(0);
    Build();
    auto path = graph->SearchPath(0, 0);
    EXPECT_EQ(path->PathStatus, Path::EPathStatus::Ok);
    EXPECT_THAT(Indices(*path), ElementsAre(0));
    // The one waypoint is start and end at once. The plain search ignores the object on it, the
    // strict one counts it.
    EXPECT_EQ(graph->SearchPathFull(0, 0)->PathStatus, Path::EPathStatus::Blocked);
}

TEST_F(PathGraphTest, ObjectsOnTheEndsBlockOnlyTheStrictSearch) {
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Chain({0, 1, 2});
    Put(2);
    Build();
    EXPECT_EQ(graph->SearchPath(0, 2)->PathStatus, Path::EPathStatus::Ok);
    EXPECT_EQ(graph->SearchPathFull(0, 2)->PathStatus, Path::EPathStatus::Blocked);
    EXPECT_TRUE(graph->IsPathOk(0, 2));
    // The pair (0, 2) was answered Ok just before, so the next search can only report Blocked if
    // this change drops the kept path.
    graph->ToggleGameObjectAttachment(points[1], &SceneObject::Create("rock"), true);
    EXPECT_EQ(graph->SearchPath(0, 2)->PathStatus, Path::EPathStatus::Blocked);
    EXPECT_FALSE(graph->IsPathOk(0, 2));
}

TEST_F(PathGraphTest, ObjectsNeverCutALinkButAFreeDetourUnder20000Wins) {
    // Straight 0-1-2 with two objects on 1, or a detour 0-3-4-2 of ~19.6 units.
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Add({0, 98});
    Add({2, 98});
    Chain({0, 1, 2});
    Chain({0, 3, 4, 2});
    Put(1, "a");
    Put(1, "b");
    Build();
    // Each object adds 10000 to the cost of entering its waypoint. The straight way costs 101 +
    // 20000 + 101 = 20202, the detour 19803, so the detour wins by 399.
    auto path = graph->SearchPath(0, 2);
    EXPECT_THAT(Indices(*path), ElementsAre(0, 3, 4, 2));
    EXPECT_EQ(path->PathStatus, Path::EPathStatus::Ok);

    EXPECT_EQ(graph->LastCost(2), 9801 + 201 + 9801);

    // Without the detour the objects cost 20000 but leave the way open.
    points.resize(3);
    // The first build made the links symmetric, so waypoints 0 and 2 still name 3 and 4, which are
    // no longer in the list. Left in place they would make the constructor throw, as for any
    // neighbour outside the graph.
    points[0]->ConnectedWayPoints.clear();
    points[2]->ConnectedWayPoints.clear();
    points[1]->ConnectedWayPoints.clear();
    Chain({0, 1, 2});
    Build();
    path = graph->SearchPath(0, 2);
    EXPECT_THAT(Indices(*path), ElementsAre(0, 1, 2));
    EXPECT_EQ(path->PathStatus, Path::EPathStatus::Blocked);
    EXPECT_EQ(graph->LastCost(2), 101 + 20000 + 101);
}

// The path handed out need not be the cheapest one. Reading back from 3, neighbour 1 (cost 11)
// beats neighbour 2 (cost 41), so the path goes 0, 1, 3 at 72 although the end's cost of 52 was
// reached through 2.
TEST_F(PathGraphTest, ReadBackFollowsTheSmallestNeighbourCostNotThePredecessor) {
    Add({0, 0});      // 0 start
    Add({-0.1f, 0});  // 1: cost 11
    Add({0.4f, 0});   // 2: cost 41
    Add({0.5f, 0});   // 3 end: 41 + 11 via 2, 11 + 61 via 1
    Link(0, 1);
    Link(0, 2);
    Link(2, 3);
    Link(1, 3);
    Build();
    auto path = graph->SearchPath(0, 3);
    EXPECT_EQ(graph->LastCost(3), 52);
    EXPECT_THAT(Indices(*path), ElementsAre(0, 1, 3));
}

TEST_F(PathGraphTest, UnreachableEndIsAFreshNotFoundThatIsNotCached) {
    Add({0, 0});
    Add({1, 0});
    Build();
    auto first = graph->SearchPath(0, 1);
    EXPECT_EQ(first->PathStatus, Path::EPathStatus::NotFound);
    EXPECT_TRUE(first->WayPoints.empty());
    // The first result is still held here, so its address cannot be reused and different pointers
    // really mean different objects.
    EXPECT_NE(graph->SearchPath(0, 1), first);
    EXPECT_FALSE(graph->IsPathOk(0, 1));
    // A null waypoint is a legal question and is answered like an unreachable one.
    EXPECT_EQ(graph->SearchPath(points[0], nullptr)->PathStatus, Path::EPathStatus::NotFound);
}

TEST_F(PathGraphTest, CacheHandsOutTheSameObjectUntilAnAttachmentChanges) {
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Chain({0, 1, 2});
    Build();
    SceneObject& rock = SceneObject::Create("rock");
    auto first = graph->SearchPath(0, 2);
    EXPECT_EQ(graph->SearchPath(0, 2), first);
    // Positions are first resolved to their nearest waypoints, here 0 and 2, and so share the
    // cache entry of the index search.
    EXPECT_EQ(graph->SearchPath(Vector3(0.1f, 0), Vector3(1.9f, 0)), first);

    graph->ToggleGameObjectAttachment(points[1], &rock, false);  // never attached: nothing
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(graph->SearchPath(0, 2), first);

    graph->ToggleGameObjectAttachment(points[1], &rock, true);
    // Attaching twice must leave one entry and one signal. A second entry would add another 10000
    // to the step cost and survive a single removal.
    graph->ToggleGameObjectAttachment(points[1], &rock, true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(points[1]->ConnectedGameObjects.size(), 1u);
    auto blocked = graph->SearchPath(0, 2);
    EXPECT_NE(blocked, first);
    EXPECT_EQ(blocked->PathStatus, Path::EPathStatus::Blocked);

    graph->ToggleGameObjectAttachment(points[1], &rock, false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(graph->SearchPath(0, 2)->PathStatus, Path::EPathStatus::Ok);
}

// A state source the test sets by hand. It starts out loading, so a graph built on it holds its
// announcements back from the beginning.
class LoadingGameState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::LevelLoading;
};

class PathGraphLoadingTest : public PathFixture {
protected:
    // The signal has to be declared before the graph is made. Passing false gives a graph that
    // sees a loading state but has no signal to tell it when the loading ends.
    level::PathGraph& BuildLine(bool declareGameState) {
        Add({0, 0});
        Add({1, 0});
        Add({2, 0});
        Chain({0, 1, 2});
        if (declareGameState) bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        graph = std::make_unique<level::PathGraph>(points, bus, nullptr, &gameState);
        return *graph;
    }
    // The source is switched before the signal is fired, so a listener that asks GetCurrentState
    // from its handler already gets the new state.
    void Enter(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = gameState.state;
        signal->NewGameState = next;
        gameState.state = next;
        bus.Fire(app::GameStateChangedSignalPtr(signal));
    }
    LoadingGameState gameState;
};

TEST_F(PathGraphLoadingTest, ChangesWhileLoadingAreAnnouncedOnceWhenTheLoadingEnds) {
    BuildLine(true);
    SceneObject& rock = SceneObject::Create("rock");
    SceneObject& tree = SceneObject::Create("tree");
    graph->ToggleGameObjectAttachment(points[1], &rock, true);
    graph->ToggleGameObjectAttachment(points[2], &tree, true);
    EXPECT_EQ(changes, 0);
    // Questions see the attachments at once.
    EXPECT_EQ(graph->SearchPath(0, 2)->PathStatus, Path::EPathStatus::Blocked);
    // Three changes are now pending, one of them undoing another. They still lead to a single
    // signal, since what is kept back is the fact of a change and not a count.
    graph->ToggleGameObjectAttachment(points[1], &rock, false);
    EXPECT_EQ(graph->GetPathStatus(0, 1), Path::EPathStatus::Ok);

    Enter(save::GameState::BoosterApplying);
    EXPECT_EQ(changes, 1);
    Enter(save::GameState::PreGameplay);  // nothing left to announce
    EXPECT_EQ(changes, 1);
    graph->ToggleGameObjectAttachment(points[1], &rock, true);
    EXPECT_EQ(changes, 2);
}

TEST_F(PathGraphLoadingTest, WithoutTheGameStateSignalOrOnceLoadedChangesAreAnnouncedAtOnce) {
    {
        BuildLine(false);  // nobody would announce the end of the loading
        SceneObject& rock = SceneObject::Create("rock");
        graph->ToggleGameObjectAttachment(points[1], &rock, true);
        EXPECT_EQ(changes, 1);
    }
    changes = 0;
    points.clear();
    // The new graph is complete before the assignment destroys the old one, so for a moment both
    // exist on the same bus.
    BuildLine(true);
    SceneObject& tree = SceneObject::Create("tree");
    graph->ToggleGameObjectAttachment(points[1], &tree, true);
    EXPECT_EQ(changes, 0);
    // The state moved on without a signal: the next change announces both.
    gameState.state = save::GameState::Gameplay;
    graph->ToggleGameObjectAttachment(points[2], &tree, true);
    EXPECT_EQ(changes, 1);
}

TEST_F(PathGraphTest, CacheKeysStayApartBeyondTenThousandWaypoints) {
    // start + end x 10000 would give (10000, 0) and (0, 1) one key.
    for (int i = 0; i <= 10000; ++i) Add({static_cast<float>(i), 0});
    for (int i = 0; i < 10000; ++i) Link(i, i + 1);
    Build();
    // The long path is asked for first so that it is in the cache. If the two keys met, the next
    // search would return these 10001 waypoints instead of two.
    EXPECT_EQ(graph->SearchPath(10000, 0)->WayPoints.size(), 10001u);
    auto shortPath = graph->SearchPath(0, 1);
    EXPECT_THAT(Indices(*shortPath), ElementsAre(0, 1));
}

TEST_F(PathGraphTest, NearestQueriesUseThePlaneAndTheLowerIndexOnTies) {
    Add({1, 0, 50}, level::EWayPointType::Additional);
    Add({-1, 0, -3});
    Add({0, 0.5f}, level::EWayPointType::Additional);
    Add({0, 3});
    Build();
    EXPECT_EQ(graph->GetWayPoint(Vector3(0, 0, 7)), points[2]);
    // In the plane 0 and 1 are both about 2.24 away and waypoint 2 is 2.5 away. With depth
    // counted, waypoint 2 would win, so the answer shows both the plane and the tie rule.
    EXPECT_EQ(graph->GetWayPoint(Vector3(0, -2, 0)), points[0]);  // 0 and 1 equally near
    EXPECT_EQ(graph->GetMainWayPoint(Vector3(0, 0.5f)), points[1]);   // 2 and 0 are Additional
    SceneObject& worker = SceneObject::Create("worker");
    worker.transform().SetPosition({0, 2.9f});
    EXPECT_EQ(graph->GetWorkerWayPoint(worker), points[3]);
    // Four waypoints have indices 0 to 3. One past the end and a negative index both give null
    // instead of reading outside the list.
    EXPECT_EQ(graph->GetWayPoint(4), nullptr);
    EXPECT_EQ(graph->GetWayPoint(-1), nullptr);

    // With no waypoints there is no nearest one: the queries give null, and a search between
    // positions passes that on as NotFound.
    points.clear();
    Build();
    EXPECT_EQ(graph->GetWayPoint(Vector3(0, 0)), nullptr);
    EXPECT_EQ(graph->GetMainWayPoint(Vector3(0, 0)), nullptr);
    EXPECT_EQ(graph->SearchPath(Vector3(0, 0), Vector3(1, 1))->PathStatus, Path::EPathStatus::NotFound);
}

TEST_F(PathGraphTest, ObjectLookupsByAttachmentAndOwnObject) {
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    SceneObject& house = Put(1, "house");
    points[2]->ConnectedGameObjects.emplace_back(&house);
    // wp2's own object also stands on wp0: index 0 wins for it.
    points[0]->ConnectedGameObjects.emplace_back(&points[2]->gameObject());
    Build();
    // The house stands on 1 and 2. Single lookups give the lowest index, GetWayPoints gives both
    // in index order.
    EXPECT_EQ(graph->GetWayPoint(&house), points[1]);
    EXPECT_THAT(graph->GetWayPoints(&house), ElementsAre(points[1], points[2]));
    EXPECT_EQ(graph->GetWayPointIndex(&house), 1);
    EXPECT_EQ(graph->GetWayPointIndex(&points[1]->gameObject()), 1);
    // A waypoint's own object and the attached ones are looked up together, and the lower index
    // decides. Its own index 2 therefore loses to the attachment on 0.
    EXPECT_EQ(graph->GetWayPointIndex(&points[2]->gameObject()), 0);
    EXPECT_EQ(graph->GetWayPointIndex(&SceneObject::Create("nowhere")), -1);
    EXPECT_EQ(graph->GetWayPoint(&SceneObject::Create("nowhere")), nullptr);
}

TEST_F(PathGraphTest, ObjectLookupsFollowAttachmentChanges) {
    for (int i = 0; i < 4; ++i) Add({static_cast<float>(i), 0});
    Build();
    SceneObject& rock = SceneObject::Create("rock");
    graph->ToggleGameObjectAttachment(points[2], &rock, true);
    // Attached in falling index order on purpose: the lookup has to answer 1 by index, not 2
    // because it came first.
    graph->ToggleGameObjectAttachment(points[1], &rock, true);
    EXPECT_EQ(graph->GetWayPointIndex(&rock), 1);
    EXPECT_EQ(graph->GetWayPoint(&rock), points[1]);
    EXPECT_THAT(graph->GetWayPoints(&rock), ElementsAre(points[1], points[2]));
    graph->ToggleGameObjectAttachment(points[1], &rock, false);
    EXPECT_EQ(graph->GetWayPointIndex(&rock), 2);
    graph->ToggleGameObjectAttachment(points[2], &rock, false);
    EXPECT_EQ(graph->GetWayPointIndex(&rock), -1);
    EXPECT_EQ(graph->GetWayPoint(&rock), nullptr);
    EXPECT_TRUE(graph->GetWayPoints(&rock).empty());
    // A waypoint's own object placed on a lower waypoint is found there first.
    graph->ToggleGameObjectAttachment(points[0], &points[3]->gameObject(), true);
    EXPECT_EQ(graph->GetWayPointIndex(&points[3]->gameObject()), 0);
    graph->ToggleGameObjectAttachment(points[0], &points[3]->gameObject(), false);
    // Removing the attachment must bring back the waypoint's own index and not leave the object
    // unknown.
    EXPECT_EQ(graph->GetWayPointIndex(&points[3]->gameObject()), 3);
    EXPECT_EQ(graph->GetWayPointIndex(points[3]), 3);
}

TEST_F(PathGraphTest, RemovingALinkMovesTheLastEntryIntoItsPlace) {
    auto& wp = Add({0, 0});
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    SceneObject& c = SceneObject::Create("c");
    wp.AddGameObjectLink(&a);
    wp.AddGameObjectLink(&b);
    wp.AddGameObjectLink(&c);
    // The list goes from a, b, c to c, b. Removal does not keep the order, so a loop that removes
    // while walking the list by index would skip the entry moved into the gap.
    wp.RemoveGameObjectLink(&a);
    ASSERT_EQ(wp.ConnectedGameObjects.size(), 2u);
    EXPECT_EQ(wp.ConnectedGameObjects[0].Get(), &c);
    EXPECT_EQ(wp.ConnectedGameObjects[1].Get(), &b);
}

// What the search draws, as data: the last marker under each key.
class PathGraphDebugRecorder final : public devtools::IVisualDebugManager {
public:
    struct Marker {
        Vector3 Position;
        std::string Label;
        platform::engine::Color Color;
    };
    // Key and label are copied into strings because a string_view may point to text that does not
    // outlive the call. Drawing under a known key replaces the earlier marker.
    void DebugPoint(std::string_view index, const Vector3& position, std::string_view label,
                    const platform::engine::Color& color) override {
        markers.insert_or_assign(std::string(index), Marker{position, std::string(label), color});
    }
    void DebugLabel(std::string_view index, const Vector3& position, std::string_view label) override {
        markers.insert_or_assign(std::string(index), Marker{position, std::string(label), {}});
    }
    void Clear() override { markers.clear(); }
    const std::map<std::string, Marker>& Markers() const { return markers; }

    std::map<std::string, Marker> markers;
};

TEST_F(PathGraphTest, DebugSearchLabelsCostsAndMarksTheEndsAndThePath) {
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Chain({0, 1, 2});
    PathGraphDebugRecorder debug;
    Build(&debug);
    graph->SearchPath(0, 2, true);
    const auto& markers = debug.Markers();
    EXPECT_EQ(markers.at("1").Label, "101");
    // Cost labels sit 0.1 above their waypoint and path markers, whose keys end in r, 0.1 below,
    // so the two do not cover each other.
    EXPECT_EQ(markers.at("1").Position, Vector3(1, 0.1f));
    EXPECT_EQ(markers.at("end").Label, "end");
    EXPECT_EQ(markers.at("end").Color, platform::engine::Color(1, 0, 0, 1));
    EXPECT_EQ(markers.at("start").Label, "start: Ok");
    EXPECT_EQ(markers.at("start").Color, platform::engine::Color(0, 1, 0, 1));
    EXPECT_EQ(markers.at("2r").Position, Vector3(2, -0.1f));
    EXPECT_NEAR(markers.at("2r").Color.r, 2.0f / 3.0f, 1e-6);
    // A key planted by the test. It disappears only if the recorder is cleared, so finding it
    // after the second search shows that the drawing was left alone.
    debug.markers["stale"] = {};
    graph->SearchPath(0, 2, true);  // a cache hit draws nothing
    EXPECT_EQ(debug.Markers().count("stale"), 1u);
}

// A plain relaxation to a fixed point (Bellman-Ford style) and the same
// read-back rule, as an oracle for the heap search.
struct Oracle {
    // The three lists run parallel, one entry for each waypoint index.
    std::vector<std::vector<int>> links;
    std::vector<Vector3> positions;
    std::vector<int> objects;

    // Returns the least cost from start to each waypoint, with -1 for those not reached. Passes
    // repeat until one changes nothing; this ends because each step costs at least 1, so no loop
    // can lower a cost.
    std::vector<long long> Costs(int start) const {
        std::vector<long long> cost(positions.size(), -1);
        cost[start] = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t u = 0; u < positions.size(); ++u) {
                if (cost[u] < 0) continue;
                for (int v : links[u]) {
                    // Objects are charged on the waypoint entered, v, not on the one left. One
                    // unit onto a waypoint with one object costs 1 + 100 + 10000 = 10101. With the
                    // default rounding mode nearbyint takes halves to even, as the graph does.
                    long long step = 1 + static_cast<long long>(std::nearbyint(100.0f * Vector3::Distance(positions[u], positions[v]))) +
                                     10000LL * objects[v];
                    // Unreached has to be tested on its own: -1 is below every real cost, so the
                    // comparison alone would never replace it.
                    if (cost[v] == -1 || cost[u] + step < cost[v]) {
                        cost[v] = cost[u] + step;
                        changed = true;
                    }
                }
            }
        }
        return cost;
    }
    // Walks from the end to the cheapest neighbour until none is cheaper than the current
    // waypoint. Costs fall strictly, so it cannot circle, and it stops at the start, the only
    // reached waypoint without a cheaper neighbour.
    std::vector<int> ReadBack(const std::vector<long long>& cost, int end) const {
        std::vector<int> out;
        if (cost[end] < 0) return out;
        for (int current = end;;) {
            out.insert(out.begin(), current);
            int best = -1;
            long long bestCost = cost[current];
            for (int v : links[current]) {
                // The strict comparison lets the first of equally cheap neighbours win, so the
                // result depends on the order of the links.
                if (cost[v] >= 0 && cost[v] < bestCost) {
                    best = v;
                    bestCost = cost[v];
                }
            }
            if (best < 0) break;
            current = best;
        }
        return out;
    }
};

TEST_F(PathGraphTest, HeapSearchMatchesTheFixedPointOnRandomGraphs) {
    std::mt19937 random(7);
    for (int round = 0; round < 4; ++round) {
        points.clear();
        const int count = 40;
        std::uniform_real_distribution<float> coordinate(0.0f, 6.0f);
        std::uniform_int_distribution<int> pick(0, count - 1);
        // The values in a braced list are evaluated from left to right, so x, y and z take their
        // random numbers in a fixed order. As plain function arguments they would not.
        for (int i = 0; i < count; ++i) Add({coordinate(random), coordinate(random), coordinate(random) * 0.1f});
        // Random picks may link a waypoint to itself or repeat a link. Neither changes a least
        // cost, but the graph has to cope with both.
        for (int e = 0; e < count * 2; ++e) Link(pick(random), pick(random));
        for (int k = 0; k < 6; ++k) Put(pick(random));
        Build();
        Oracle oracle;
        for (level::WayPoint* wp : points) {
            oracle.positions.push_back(wp->transform().position());
            oracle.objects.push_back(static_cast<int>(wp->ConnectedGameObjects.size()));
            std::vector<int> neighbours;
            // Read after Build, so the learned back links are included and stand in the graph's
            // own order, which the read-back needs to settle ties the same way.
            for (const auto& ref : wp->ConnectedWayPoints) neighbours.push_back(graph->GetWayPointIndex(ref.Get()));
            oracle.links.push_back(neighbours);
        }
        for (int start = 0; start < count; ++start) {
            const auto cost = oracle.Costs(start);
            for (int end = 0; end < count; ++end) {
                const std::vector<int> expected = oracle.ReadBack(cost, end);
                auto path = graph->SearchPath(start, end);
                ASSERT_EQ(Indices(*path), expected) << start << " -> " << end;
                if (expected.empty()) {
                    EXPECT_EQ(path->PathStatus, Path::EPathStatus::NotFound);
                    continue;
                }
                bool inner = false;
                // Only waypoints strictly between the ends can block: for 4, 9, 2 just 9 is looked
                // at, and a path of one or two waypoints has none. Writing i + 1 < size avoids
                // subtracting from an unsigned size.
                for (std::size_t i = 1; i + 1 < expected.size(); ++i) inner |= oracle.objects[expected[i]] > 0;
                EXPECT_EQ(path->PathStatus, inner ? Path::EPathStatus::Blocked : Path::EPathStatus::Ok);
                EXPECT_EQ(graph->IsPathOk(start, end), !inner);
            }
        }
    }
}

}  // namespace
}  // namespace paths_test
