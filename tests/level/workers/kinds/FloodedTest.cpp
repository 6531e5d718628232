/*
 * Checks how a flooded worker chooses its way out of a level and how it then walks it. The first
 * tests call the route planning alone, on small graphs whose waypoints are linked and tagged by
 * hand. The others spawn a worker on a level of two floors, start it with a path signal or a
 * direct call, and step frames until it has counted its goal and is gone. Waypoints, links and
 * tags have to be in place before Build, and workers are spawned after it. Tests that outlast the
 * worker hold it through an ObjectRef, which gives null once the worker is destroyed.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/kinds/flooded/FloodedController.h"
#include "level/workers/kinds/flooded/FloodedPlayingHandler.h"
#include "level/workers/kinds/flooded/FloodedRoute.h"
#include "platform/engine/objects/ObjectRef.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace worker_test {
namespace {

using level::FloodedController;
using level::FloodedRoute;
using platform::engine::ObjectRef;

// Counts entries, not occurrences: a message that holds the text twice adds one. The tests use it
// to show that something is logged exactly once.
int CountLogged(const test_support::LogRecorder& log, const std::string& part) {
    return static_cast<int>(std::count_if(log.entries.begin(), log.entries.end(), [&](const test_support::LogEntry& e) {
        return e.message.find(part) != std::string::npos;
    }));
}

class FloodedFixture : public WorkerFixture {
protected:
    // Each waypoint keeps its own list of neighbours, so a link that can be walked both ways needs
    // an entry at either end. Both points must have been added before.
    void Link(int a, int b) {
        points[a]->ConnectedWayPoints.emplace_back(points[b]);
        points[b]->ConnectedWayPoints.emplace_back(points[a]);
    }
    // The tag sits on the waypoint's own object, which is why the routes are compared with the
    // addresses of those objects.
    void Tag(int point, const std::string& tag) { points[point]->gameObject().SetTag(tag); }
    void Build() {
        container.Bus().DeclareSignal<level::GoalEventSignalPtr>();
        container.Bus().DeclareSignal<level::StateChangedGlobalSignal>();
        BuildLevel();
        // The planning tests place no home and leave the pointer null; a test that wants one must
        // set it before calling Build.
        if (home != nullptr) Buildings().RegisterBuilding(*home);
        token = container.Bus().Subscribe<level::GoalEventSignalPtr>(
            [this](const level::GoalEventSignalPtr& s) { goals.push_back(s->String); });
    }
    level::WorkerFacade& MakeFlooded(int at) {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Flooded",
            "components": [{"type": "ObjectContext"}, {"type": "FloodedInstaller", "Speed": 4, "NameSkin": "Pia"},
                           {"type": "WorkerFacade", "workerType": "Citizen"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView", "GoalTag": "flooded"}], "children": [
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}]}]}]}]})",
                                                      "flooded");
        const Vector3 position = points[at]->transform().position();
        auto& worker = *container.InstantiatePrefab(made, nullptr, position).GetComponent<level::WorkerFacade>();
        // The floor is derived from the spawn height and set by hand. A worker made at a point
        // with y -18 thus counts as being on SubDown0, which changes when it may start.
        worker.SetSubLevelType(level::SubLevelManager::SubLevelTypeForHeight(position.y));
        return worker;
    }
    static FloodedController& Controller(level::WorkerFacade& worker) {
        return dynamic_cast<FloodedController&>(*worker.GetWorkerController());
    }
    // The rescue target stands on its own waypoint (the waypoint's object is the target).
    level::StateController& TargetAt(int point) {
        return points[point]->gameObject().AddComponent<level::StateController>();
    }
    void PathChanged() { container.Bus().Fire(level::PathChangedSignal{}); }
    // Tagged objects are looked up afresh on every call, so a plan reflects the tags as they are
    // at that moment.
    FloodedRoute Plan(const Vector3& from, level::ESubLevelType floor) {
        return FloodedRoute::Plan(container.Resolve<level::IPathGraph>(), nullptr, from, floor,
                                  level::FindTaggedObjects("Wait"), level::FindTaggedObjects("Resolve"));
    }

    Home* home = nullptr;
    std::vector<std::string> goals;
    platform::signals::SubscriptionToken token;
};

// The choice of points, on a graph alone. Main: the worker at 0; "Wait"
// B at path length 2.6 (listed first), an unreachable "Wait" C at straight
// distance 0.5, "Wait" A at path length 2; "Resolve" at 1.
TEST_F(FloodedFixture, OnAFloorThePointNearestByExactPathLengthIsChosenAndAnUnreachableOneComesLast) {
    // A and B are both two links away, so counting links would tie, and so would link lengths
    // rounded to whole numbers (1 + 1 for each). Only the exact sums, 2 against 1.3 + 1.3 = 2.6,
    // decide for A. Taking the first one listed would give B, and the shortest straight line would
    // give C.
    Add(Vector3(0, 0, 0));     // 0 worker
    Add(Vector3(0, 1.3f, 0));  // 1
    Add(Vector3(0, 2.6f, 0));  // 2 B
    Add(Vector3(-0.5f, 0, 0)); // 3 C, no links
    Add(Vector3(1, 0, 0));     // 4 resolve
    Add(Vector3(2, 0, 0));     // 5 A
    Link(0, 1);
    Link(1, 2);
    Link(0, 4);
    Link(4, 5);
    Tag(2, "Wait");
    Tag(3, "Wait");
    Tag(5, "Wait");
    Tag(4, "Resolve");
    Build();
    const FloodedRoute route = Plan(Vector3(0, 0, 0), level::ESubLevelType::Main);
    // One floor makes one leg, and that leg keeps a single "Wait" although three objects carry the
    // tag.
    ASSERT_EQ(route.Waits.size(), 1u);
    ASSERT_EQ(route.Waits[0].size(), 1u);
    EXPECT_EQ(route.Waits[0][0].Get(), &points[5]->gameObject());
    ASSERT_EQ(route.Resolves.size(), 1u);
    EXPECT_EQ(route.Resolves[0].Get(), &points[4]->gameObject());
}

// Floors: Main (y 0), SubDown0 (y -18) with only a "Wait", SubDown1 (y -36).
TEST_F(FloodedFixture, FloorsLackingATagAreLeftOutAndLoggedFloorsAboveTheWorkerAreIgnored) {
    // Two points a floor: 0 and 1 on Main, 2 and 3 on SubDown0, 4 and 5 on SubDown1.
    for (float y : {0.0f, -18.0f, -36.0f}) {
        Add(Vector3(0, y, 0));
        Add(Vector3(1, y, 0));
    }
    // One chain through all six points, so no floor is left out for being unreachable; only the
    // missing tag can be the cause.
    for (int i = 1; i < 6; ++i) Link(i - 1, i);
    Tag(0, "Wait");
    Tag(1, "Resolve");
    Tag(2, "Wait");
    Tag(4, "Wait");
    Tag(5, "Resolve");
    Build();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);

    const FloodedRoute fromMain = Plan(Vector3(1, 0, 0), level::ESubLevelType::Main);
    ASSERT_EQ(fromMain.Waits.size(), 2u);
    // The first leg may start once either floor's "Wait" is reachable.
    EXPECT_EQ(fromMain.Waits[0].size(), 2u);
    // Point 2, the "Wait" on SubDown0, appears in neither leg, because its floor has no "Resolve"
    // to pair it with.
    EXPECT_EQ(fromMain.Waits[0][0].Get(), &points[0]->gameObject());
    EXPECT_EQ(fromMain.Waits[0][1].Get(), &points[4]->gameObject());
    EXPECT_EQ(fromMain.Waits[1][0].Get(), &points[4]->gameObject());
    ASSERT_EQ(fromMain.Resolves.size(), 2u);
    EXPECT_EQ(fromMain.Resolves[1].Get(), &points[5]->gameObject());
    // Checked before the second plan, so the count belongs to the first one alone.
    EXPECT_EQ(CountLogged(*log, "SubDown0"), 1);

    // Starting on the lowest floor leaves one leg: the complete pair on Main lies above the worker
    // and is not used.
    const FloodedRoute fromBelow = Plan(Vector3(0, -36, 0), level::ESubLevelType::SubDown1);
    ASSERT_EQ(fromBelow.Waits.size(), 1u);
    EXPECT_EQ(fromBelow.Waits[0][0].Get(), &points[4]->gameObject());
}

// Main (y 0): home 0, "Wait" 1, "Resolve" 2, the worker at 3. Below it a
// link through 4 (y -10) to SubDown0 (y -18): "Wait" 5, "Resolve" 6, the
// target 7.
class FloodedWayOutTest : public FloodedFixture {
protected:
    // Point 4 is the only connection between the floors, so whatever blocks it cuts the worker off
    // from the target.
    void SetUp() override {
        Add(Vector3(0, 0, 0));
        Add(Vector3(2, 0, 0));
        Add(Vector3(4, 0, 0));
        Add(Vector3(6, 0, 0));
        Add(Vector3(4, -10, 0));
        Add(Vector3(4, -18, 0));
        Add(Vector3(6, -18, 0));
        Add(Vector3(8, -18, 0));
        Link(0, 1);
        Link(1, 2);
        Link(2, 3);
        Link(2, 4);
        Link(4, 5);
        Link(5, 6);
        Link(6, 7);
        Tag(1, "Wait");
        Tag(2, "Resolve");
        Tag(5, "Wait");
        Tag(6, "Resolve");
        // Both are set up before Build, which registers the home only if the pointer is already
        // filled.
        home = &Place<Home>(0, "home");
        target = &TargetAt(7);
        Build();
    }
    // Steps frames until the worker is gone; the closest it came to each point.
    std::vector<float> WalkOut(const ObjectRef<level::WorkerFacade>& worker, float seconds) {
        // Starts far above any real distance, so a point keeps 1e9 if the worker was gone before
        // the first sample.
        std::vector<float> closest(points.size(), 1e9f);
        // The worker may be destroyed by any step, so the reference is checked again before each
        // reading. Twenty seconds allow at most 1200 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && worker.Get() != nullptr; ++frame) {
            const Vector3 at = worker.Get()->transform().position();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Vector3 p = points[i]->transform().position();
                closest[i] = std::min(closest[i], std::hypot(at.x - p.x, at.y - p.y));
            }
            StepSeconds(1.0f / 60);
        }
        return closest;
    }
    level::StateController* target = nullptr;
};

TEST_F(FloodedWayOutTest, OnceItsWayIsOpenItGoesDownFloorByFloorToTheTargetAndLeaves) {
    level::WorkerFacade& worker = MakeFlooded(3);
    // The target has to be known before the path signal, since the way is planned when that
    // arrives.
    Controller(worker).TargetController = target;
    ObjectRef<level::WorkerFacade> ref(&worker);
    PathChanged();
    PathChanged();  // planned already: nothing new
    EXPECT_TRUE(Controller(worker).IsGoHome());
    const std::vector<float> closest = WalkOut(ref, 20.0f);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THAT(goals, ::testing::ElementsAre("flooded"));
    EXPECT_LT(closest[2], 0.3f);  // Main's "Resolve"
    EXPECT_LT(closest[6], 0.3f);  // SubDown0's "Resolve"
    // Points 1 and 2 are two units apart, so a worker that turns down at 2 never comes nearer to 1
    // than about 2. A detour to the "Wait" would push this below 1.5.
    EXPECT_GT(closest[1], 1.5f);  // the way on was open: no return to "Wait"
}

TEST_F(FloodedWayOutTest, WithTheWayToTheNextFloorShutItWaitsHalfAUnitOffItsWaitPointUntilItOpens) {
    SceneObject& rock = SceneObject::Create("rock");
    auto& graph = container.Resolve<level::IPathGraph>();
    // The rock on point 4 shuts the only way down, while the "Wait" on Main can still be reached.
    graph.ToggleGameObjectAttachment(points[4], &rock, true);
    level::WorkerFacade& worker = MakeFlooded(3);
    Controller(worker).TargetController = target;
    ObjectRef<level::WorkerFacade> ref(&worker);
    PathChanged();
    StepSeconds(5.0f);
    const Vector3 wait = points[1]->transform().position();
    const Vector3 at = worker.transform().position();
    // Only the distance to the point is fixed, not the side on which the worker stops.
    EXPECT_NEAR(std::hypot(at.x - wait.x, at.y - wait.y), 0.5f, 1e-3f);
    EXPECT_TRUE(goals.empty());
    // Detached before the signal is fired, so whoever looks at the graph on hearing it finds the
    // way open.
    graph.ToggleGameObjectAttachment(points[4], &rock, false);
    container.Bus().Fire(level::StateChangedGlobalSignal{});
    WalkOut(ref, 20.0f);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THAT(goals, ::testing::ElementsAre("flooded"));
}

TEST_F(FloodedWayOutTest, OnMainItStaysWhileItsWaypointHoldsAnObjectAndOffMainItStartsAtOnce) {
    SceneObject& crate = SceneObject::Create("crate");
    // Point 3 is where the first worker stands; the object makes its waypoint occupied.
    points[3]->ConnectedGameObjects.emplace_back(&crate);
    level::WorkerFacade& onMain = MakeFlooded(3);
    Controller(onMain).TargetController = target;
    PathChanged();
    EXPECT_FALSE(Controller(onMain).IsGoHome());
    level::WorkerFacade& below = MakeFlooded(5);
    Controller(below).TargetController = target;
    // This signal reaches both workers. The one on Main still stays, while the one on the lower
    // floor sets off.
    PathChanged();
    EXPECT_FALSE(Controller(onMain).IsGoHome());
    EXPECT_TRUE(Controller(below).IsGoHome());
    // In PreGameplay a path change starts nothing, even at the spot where the previous worker left
    // at once.
    gameState.state = save::GameState::PreGameplay;
    level::WorkerFacade& early = MakeFlooded(5);
    PathChanged();
    EXPECT_FALSE(Controller(early).IsGoHome());
}

// Without a target, or without a pair of points, it logs, walks to the
// workers' home (when there is one), counts its goal and leaves.
TEST_F(FloodedWayOutTest, WithoutATargetOrAPairOfPointsItLogsOnceAndLeavesThroughTheHomeOrWhereItStands) {
    struct Case {
        const char* name;
        bool withTarget;
        bool untagged;
        bool withHome;
    };
    // The order of the cases matters, because their changes are never undone. The first needs the
    // tags intact, the second removes them for good, and the third also takes away the home.
    for (const Case& c : {Case{"no target", false, false, true}, Case{"no points", true, true, true},
                          Case{"no home", false, false, false}}) {
        SCOPED_TRACE(c.name);
        if (c.untagged) {
            for (level::WayPoint* point : points) point->gameObject().SetTag("Untagged");
        }
        // The home stays registered but now serves another worker type, so a Citizen finds none.
        if (!c.withHome) home->type = level::EWorkerType::Dinosaur;
        // A new recorder and an emptied goal list in each round make the counts below belong to
        // one case.
        auto log = std::make_shared<test_support::LogRecorder>();
        platform::log::ScopedLogHandler scope(log);
        goals.clear();
        level::WorkerFacade& worker = MakeFlooded(3);
        if (c.withTarget) Controller(worker).TargetController = target;
        ObjectRef<level::WorkerFacade> ref(&worker);
        Controller(worker).GoHomeTask(0.0f);
        // The second call must add neither another log entry nor another goal.
        Controller(worker).GoHomeTask(0.0f);
        const std::vector<float> closest = WalkOut(ref, 10.0f);
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_THAT(goals, ::testing::ElementsAre("flooded"));
        EXPECT_EQ(CountLogged(*log, "[Pelcor] Points \"Wait\" and \"Resolve\" set wrong!!! Check it!!"), 1);
        // The walk home is not inclusive: it ends a waypoint short of the home.
        if (c.withHome) {
            EXPECT_LT(closest[1], 0.3f);
        } else {
            // The worker starts two units from point 2, so staying more than 1.5 away means that
            // it left without walking there.
            EXPECT_GT(closest[2], 1.5f);
        }
    }
}

}  // namespace
}  // namespace worker_test
