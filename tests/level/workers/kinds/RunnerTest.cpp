// A runner spawned at the end of a row runs to its destination once the way
// opens, advances it, fires its goal event and leaves; it runs only once.

#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include "level/tasks/goals/GoalSignals.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/kinds/runner/RunnerPlayingHandler.h"
#include "platform/engine/objects/ObjectRef.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kinds_test {
namespace {

// Waypoints x = 0..4; the destination, an interactable of three states, at 0.
class RunnerTest : public RealWorkersFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) points.push_back(&AddWayPoint(Vector3(static_cast<float>(i), 0, 0)));
        for (int i = 1; i < 5; ++i) {
            points[i - 1]->ConnectedWayPoints.emplace_back(points[i]);
            points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        }
        // The goal signal must be declared while the level is being built, because the recording
        // below subscribes to it.
        BuildWorkersLevel([](platform::di::DiContainer& c) { c.DeclareSignal<level::GoalEventSignalPtr>(); });
        target = &MakeInteractable<level::StateController>(
            "Gate", points[0]->transform().position(), {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
        goals = Record<level::GoalEventSignalPtr>();
    }
    // The extra text is pasted into the installer's JSON object right after the speed, so it has
    // to begin with a comma, as in `, "CustomState": 2`. Left empty, the object is still valid.
    level::WorkerFacade& Runner(const std::string& extra = "") {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Runner",
            "components": [{"type": "ObjectContext"}, {"type": "RunnerInstaller", "Speed": 4)" + extra + R"(},
                           {"type": "WorkerFacade", "workerType": "Citizen"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView", "GoalTag": "runner"}], "children": [
                {"name": "down", "components": [{"type": "MeshRenderer"}]}]}]}]})",
                                                      "runner");
        auto& runner = *scene->InstantiatePrefab(made, nullptr, points[4]->transform().position())
                            .GetComponent<level::WorkerFacade>();
        // The destination is not part of the prefab and is set by hand; without one, GoHomeTask
        // throws.
        Controller(runner).TargetController = target;
        return runner;
    }
    static level::RunnerController& Controller(level::WorkerFacade& runner) {
        return dynamic_cast<level::RunnerController&>(*runner.GetWorkerController());
    }
    void PathChanged() { LevelBus().Fire(level::PathChangedSignal{}); }

    std::vector<level::WayPoint*> points;
    level::StateController* target = nullptr;
    std::shared_ptr<std::vector<level::GoalEventSignalPtr>> goals;
};

TEST_F(RunnerTest, PathChangesBeforePlayDoNothingAndTheFirstInPlayStartsTheOnlyRun) {
    ChangeGameState(save::GameState::PreGameplay);
    level::WorkerFacade& runner = Runner();
    platform::engine::ObjectRef<level::WorkerFacade> ref(&runner);
    PathChanged();  // not yet in play
    // Half a second gives a runner that had wrongly started time to leave x = 4.
    StepSeconds(0.5f);
    EXPECT_NEAR(runner.transform().position().x, 4.0f, 1e-4f);
    ChangeGameState(save::GameState::Gameplay);
    PathChanged();
    // A second run would show below as state 2 or as a second goal event.
    PathChanged();
    StepSeconds(3.0f);
    // Without a custom state the destination moves on by one, from 0 to 1.
    EXPECT_EQ(target->GetCurrentStateIndex(), 1);
    ASSERT_EQ(goals->size(), 1u);
    EXPECT_EQ(goals->front()->String, "runner");
    // The runner is destroyed after its run, hence the reference taken before it started.
    EXPECT_EQ(ref.Get(), nullptr);
}

// Three states allow the indices 0 to 2. Jumping to 2 differs from a plain advance, which would
// end at 1.
TEST_F(RunnerTest, ACustomStateIsJumpedToAndWithoutGoalEventNoneIsFired) {
    level::WorkerFacade& runner = Runner(R"(, "IsCustomState": true, "CustomState": 2)");
    // Set on the controller after spawning but before the run, so the ending already finds it
    // switched off.
    Controller(runner).WithGoalEventEnd = false;
    ChangeGameState(save::GameState::Gameplay);
    PathChanged();
    StepSeconds(3.0f);
    EXPECT_EQ(target->GetCurrentStateIndex(), 2);
    EXPECT_TRUE(goals->empty());
}

TEST_F(RunnerTest, ARunnerOnAWaypointWithSomethingAttachedDoesNotStartAndNeedsADestination) {
    level::WorkerFacade& runner = Runner();
    SceneObject& crate = SceneObject::Create("crate");
    // Attached through the graph to point 4, the waypoint the runner stands on. The way ahead
    // stays free, so only its own waypoint holds it back.
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(points[4], &crate, true);
    ChangeGameState(save::GameState::Gameplay);
    PathChanged();
    StepSeconds(2.0f);
    EXPECT_NEAR(runner.transform().position().x, 4.0f, 1e-4f);
    // The missing destination is reported by an exception when the run is requested, not by the
    // assignment itself.
    Controller(runner).TargetController = nullptr;
    EXPECT_THROW(Controller(runner).GoHomeTask(0.0f), std::invalid_argument);
    // The end-of-level exit leaves it where it is.
    Controller(runner).StartExitSequence(nullptr, 0.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(runner.transform().position().x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace kinds_test
