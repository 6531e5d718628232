/*
 * Follows citizens from their spawn point to a home, where they count a goal and disappear, and
 * checks what blocked ways, sub-levels and pauses do to that walk. Path changes drive it: a test
 * makes a citizen, fires the signal or toggles an obstacle on a waypoint, and lets time run. The
 * results are read from the controller, from the goal strings the fixture collects off the bus,
 * and from object references that turn null. A second fixture lays out a rescue route with tagged
 * waypoints, where citizens gather while the exit is closed.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/kinds/citizen/CitizenComicsAnimationController.h"
#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/kinds/citizen/CitizenPlayingHandler.h"
#include "level/workers/view/IComicsController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/ObjectRef.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace worker_test {
namespace {

using level::CitizenController;
using platform::engine::ObjectRef;

// A row x = 0..6: the workers' home at 0, a citizen spawned at 6.
class CitizenTest : public WorkerFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 7; ++i) Add(Vector3(static_cast<float>(i), 0, 0));
        for (int i = 1; i < 7; ++i) {
            points[i - 1]->ConnectedWayPoints.emplace_back(points[i]);
            points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        }
        home = &Place<Home>(0, "home");
        // Declared before BuildLevel and before the subscription below, which needs the signal to
        // be known to the bus.
        container.Bus().DeclareSignal<level::GoalEventSignalPtr>();
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        // The handler writes into this fixture, and the token is kept as a member beside the list
        // it fills. The strings collected are the GoalTag of the prefab's view, here "citizen".
        token = container.Bus().Subscribe<level::GoalEventSignalPtr>(
            [this](const level::GoalEventSignalPtr& s) { goals.push_back(s->String); });
    }

    // Takes a waypoint index, not a coordinate. ComicsCount is 2 and there are two skeletons, down
    // and ComicsView; the comics and pause checks below rely on both.
    level::WorkerFacade& MakeCitizen(int at) {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Citizen",
            "components": [{"type": "ObjectContext"}, {"type": "CitizenInstaller", "Speed": 4, "NameSkin": "Pia", "ComicsCount": 2},
                           {"type": "WorkerFacade", "workerType": "Citizen"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView", "GoalTag": "citizen"}], "children": [
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}]},
                {"name": "ComicsView", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}]}]}]}]})",
                                                      "citizen");
        return *container.InstantiatePrefab(made, nullptr, points[at]->transform().position())
                    .GetComponent<level::WorkerFacade>();
    }
    // A citizen does not set out just by being made, so the tests send this signal once everything
    // is in place.
    void PathChanged() { container.Bus().Fire(level::PathChangedSignal{}); }
    static CitizenController& Controller(level::WorkerFacade& citizen) {
        // The cast is to a reference, so a controller of another type throws instead of giving a
        // null pointer.
        return dynamic_cast<CitizenController&>(*citizen.GetWorkerController());
    }

    Home* home = nullptr;
    std::vector<std::string> goals;
    platform::signals::SubscriptionToken token;
};

TEST_F(CitizenTest, OnceItsWayIsOpenItWalksHomeOnceCountsItsGoalAndLeaves) {
    level::WorkerFacade& citizen = MakeCitizen(6);
    // Taken while the citizen lives. Once it has left, the plain reference dangles and only this
    // one may be asked.
    ObjectRef<level::WorkerFacade> ref(&citizen);
    PathChanged();
    PathChanged();  // already on its way: nothing new
    EXPECT_TRUE(Controller(citizen).IsAlreadyGoHome());
    // Ample time for six units at Speed 4. One goal in the list then shows that the second signal
    // did not start a second walk.
    StepSeconds(4.0f);
    EXPECT_THAT(goals, ::testing::ElementsAre("citizen"));
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(CitizenTest, AClosedWayStopsItWhereItStandsAndAnOpenedOneStartsItAgain) {
    level::WorkerFacade& citizen = MakeCitizen(6);
    PathChanged();
    StepSeconds(0.3f);
    auto& graph = container.Resolve<level::IPathGraph>();
    SceneObject& rock = SceneObject::Create("rock");
    graph.ToggleGameObjectAttachment(points[2], &rock, true);  // fires PathChangedSignal
    // Checked without a frame in between: the citizen gives up its walk while the signal is being
    // handled.
    EXPECT_FALSE(Controller(citizen).IsAlreadyGoHome());
    const float stoppedAt = citizen.transform().position().x;
    StepSeconds(2.0f);
    // It may drift by up to 0.7 after the stop. Staying above 3 keeps it on its own side of the
    // rock at 2.
    EXPECT_NEAR(citizen.transform().position().x, stoppedAt, 0.7f);
    EXPECT_GT(citizen.transform().position().x, 3.0f);
    EXPECT_TRUE(goals.empty());
    ObjectRef<level::WorkerFacade> ref(&citizen);
    // Taking the rock away sends the path signal too, so PathChanged is not called here.
    graph.ToggleGameObjectAttachment(points[2], &rock, false);
    StepSeconds(4.0f);
    EXPECT_THAT(goals, ::testing::ElementsAre("citizen"));
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(CitizenTest, ItsOwnHomeIsTakenBeforeTheWorkersHome) {
    level::WorkerFacade& citizen = MakeCitizen(6);
    SceneObject& house = SceneObject::Create("house");
    house.transform().SetPosition(points[4]->transform().position());
    // Ties the house to waypoint 4, between the citizen at 6 and the workers' home at 0, which
    // stays registered.
    points[4]->ConnectedGameObjects.emplace_back(&house);
    // Set before the path signal, because that signal is what makes the citizen set out.
    Controller(citizen).SetHomeTarget(&house);
    ObjectRef<level::WorkerFacade> ref(&citizen);
    PathChanged();
    StepSeconds(2.0f);
    EXPECT_THAT(goals, ::testing::ElementsAre("citizen"));
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(CitizenTest, ACitizenOffTheMainFloorAlwaysMayLeave) {
    level::WorkerFacade& citizen = MakeCitizen(6);
    auto& graph = container.Resolve<level::IPathGraph>();
    SceneObject& rock = SceneObject::Create("rock");
    // The rock on 5 cuts the citizen at 6 off from the rest of the row. The toggle has already
    // sent a path signal, and the citizen stayed.
    graph.ToggleGameObjectAttachment(points[5], &rock, true);
    EXPECT_FALSE(Controller(citizen).IsAlreadyGoHome());
    // The rock stays where it is, so the changed sub-level alone turns the answer of the next path
    // signal from no to yes.
    citizen.SetSubLevelType(level::ESubLevelType::SubDown1);
    PathChanged();
    EXPECT_TRUE(Controller(citizen).IsAlreadyGoHome());
}

TEST_F(CitizenTest, ComicsAreCountedAndTheSkeletonsFollowThePause) {
    level::WorkerFacade& citizen = MakeCitizen(6);
    auto* comics = dynamic_cast<level::CitizenComicsAnimationController*>(citizen.ComicsController());
    ASSERT_NE(comics, nullptr);
    EXPECT_TRUE(comics->TryEnable(level::EComicsAnim{}));
    comics->Disable();
    comics->Skip();
    // Of the two comics in the prefab none is left after one successful TryEnable, a Disable and a
    // Skip, so this one is refused.
    EXPECT_FALSE(comics->TryEnable(level::EComicsAnim{}));
    citizen.EnableComics(level::EComicsAnim{});
    // With no comics left, EnableComics must not hide the citizen's normal view.
    EXPECT_TRUE(citizen.GetWorkerView()->GetVisibility());

    auto& pause = container.Resolve<app::GamePauseManager>();
    pause.SetGamePaused(true);
    // Passing true takes in inactive children as well, so a skeleton that is switched off is
    // checked too. The time scale has to change at once, without a frame.
    for (auto* skeleton : citizen.gameObject().GetComponentsInChildren<platform::anim::SkeletonAnimation>(true)) {
        EXPECT_EQ(skeleton->timeScale(), 0.0f);
    }
    pause.SetGamePaused(false);
    for (auto* skeleton : citizen.gameObject().GetComponentsInChildren<platform::anim::SkeletonAnimation>(true)) {
        EXPECT_EQ(skeleton->timeScale(), 1.0f);
    }
}

// The rescue route: "Finish" at 0, a rock at 1 between it and "Resolve" at
// 3, "Wait" beside "Resolve" at (3, 2), the workers' home at 5.
class CitizenRescueTest : public CitizenTest {
protected:
    // Stands in for the SetUp of CitizenTest and does not call it, so the home, the goal signal
    // and the subscription are set up again here.
    void SetUp() override {
        for (int i = 0; i < 7; ++i) Add(Vector3(static_cast<float>(i), 0, 0));
        Add(Vector3(3, 2, 0));
        for (int i = 1; i < 7; ++i) {
            points[i - 1]->ConnectedWayPoints.emplace_back(points[i]);
            points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        }
        // A side branch: the waiting place is reached only through point 3.
        points[3]->ConnectedWayPoints.emplace_back(points[7]);
        points[7]->ConnectedWayPoints.emplace_back(points[3]);
        // The tags are set before BuildLevel, so they can be read while the level is being built.
        points[0]->gameObject().SetTag("Finish");
        points[3]->gameObject().SetTag("Resolve");
        points[7]->gameObject().SetTag("Wait");
        home = &Place<Home>(5, "home");
        // Placed on waypoint 1 before the build, so the exit is closed from the start. The object
        // is kept because the test needs it to detach the rock later.
        rock = &Place<Target>(1, "rock").gameObject();
        container.Bus().DeclareSignal<level::GoalEventSignalPtr>();
        container.Bus().DeclareSignal<level::StateChangedGlobalSignal>();
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        token = container.Bus().Subscribe<level::GoalEventSignalPtr>(
            [this](const level::GoalEventSignalPtr& s) { goals.push_back(s->String); });
    }
    SceneObject* rock = nullptr;
};

TEST_F(CitizenRescueTest, WithTheExitBlockedCitizensWaitAroundTheWaitingPlaceAndLeaveOnceItOpens) {
    level::WorkerFacade& first = MakeCitizen(6);
    level::WorkerFacade& second = MakeCitizen(6);
    PathChanged();
    StepSeconds(4.0f);
    const Vector3 wait = points[7]->transform().position();
    for (level::WorkerFacade* citizen : {&first, &second}) {
        const Vector3 at = citizen->transform().position();
        // Both stand on a circle of radius 0.85 around (3, 2); a citizen at (3.85, 2), for
        // example, would pass.
        EXPECT_NEAR(std::hypot(at.x - wait.x, at.y - wait.y), 0.85f, 1e-3f);
    }
    // Sharing the circle is not enough: the two must not stand on the same spot.
    EXPECT_GT(Vector3::Distance(first.transform().position(), second.transform().position()), 0.1f);
    EXPECT_TRUE(goals.empty());
    ObjectRef<level::WorkerFacade> a(&first), b(&second);
    container.Resolve<level::IPathGraph>().ToggleGameObjectAttachment(points[1], rock, false);
    // Sent after the rock is off the waypoint, so whoever reacts to it already finds the exit
    // open.
    container.Bus().Fire(level::StateChangedGlobalSignal{});
    StepSeconds(5.0f);
    // One entry per citizen, so neither is missed or counted twice.
    EXPECT_THAT(goals, ::testing::ElementsAre("citizen", "citizen"));
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
}

}  // namespace
}  // namespace worker_test
