/*
 * Checks the cloud worker, which flies to its target in a straight line instead of along
 * waypoints, returns home at once and shows a pulse when dancing. SetUp builds the task level
 * round a cloud home and a cloud target, announces the target and then creates the cloud, enters
 * it into its home and registers it. The tests run a task, an animation state or a teleport on
 * that one cloud and read back its position, scale, visibility and speed multipliers.
 */
#include "tests/level/workers/handlers/TaskLevel.h"

#include "app/input/InputSignals.h"
#include "level/workers/kinds/cloud/CloudAnimationController.h"
#include "level/workers/kinds/cloud/CloudController.h"
#include "level/workers/kinds/cloud/CloudView.h"
#include "platform/engine/animation/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace worker_test {
namespace {

using level::EAIAnimationState;
using level::EWorkerState;
using level::EWorkerType;

class CloudTarget : public Target {
public:
    // Makes the target ask for a cloud, the type that the home and the prefab carry as well.
    EWorkerType GetWorkerType() override { return EWorkerType::Cloud; }
};

// The cloud's home at 0 on a short row; its target off at (6, 3), the row's
// end joined to it.
class CloudTest : public TaskLevel {
protected:
    void SetUp() override {
        Line(3);
        for (int i = 1; i < 3; ++i) points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        // Off the row on purpose: the straight line from home to (6, 3) and the way along the
        // waypoints differ clearly.
        Add(Vector3(6, 3, 0));
        points[2]->ConnectedWayPoints.emplace_back(points[3]);
        points[3]->ConnectedWayPoints.emplace_back(points[2]);
        home = &Place<Home>(0, "home");
        home->type = EWorkerType::Cloud;
        target = &Place<CloudTarget>(3, "rain_barrel", false);
        target->balance->InteractionTime = 0.5f;
        target->checkPath = false;
        BuildTaskLevel();
        // BuildTaskLevel does not declare this one, so it is added before the cloud is created.
        container.Bus().DeclareSignal<app::WorkerDropedSignal>();
        Buildings().RegisterBuilding(*home);
        Announce(*target);
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Cloud",
            "components": [{"type": "ObjectContext"}, {"type": "CloudInstaller", "Speed": 3},
                           {"type": "WorkerFacade", "workerType": "Cloud"}, {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "CloudView"}], "children": [
                {"name": "down", "components": [{"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                      "cloud");
        cloud = container.InstantiatePrefab(made, nullptr, home->transform().position()).GetComponent<level::WorkerFacade>();
        home->WorkerEnter(*cloud);
        Workers().RegisterWorker(*cloud);
    }
    level::CloudAnimationController& Animation() {
        return dynamic_cast<level::CloudAnimationController&>(cloud->GetAnimationController());
    }

    Home* home = nullptr;
    CloudTarget* target = nullptr;
    level::WorkerFacade* cloud = nullptr;
};

TEST_F(CloudTest, ItFliesStraightToItsTargetAndIsHomeAtOnceAfterwards) {
    EXPECT_NE(dynamic_cast<level::CloudController*>(cloud->GetWorkerController()), nullptr);
    EXPECT_NE(dynamic_cast<level::CloudView*>(cloud->GetWorkerView()), nullptr);
    cloud->RunTask(TaskFor(*target, *cloud));
    ASSERT_EQ(cloud->GetWorkerState(), EWorkerState::Busy);
    // Straight there, off the waypoints: always on the line from home to the target.
    bool reached = false, offTheLine = false;
    // Ends once the target has logged both the start and the finish; the limit of 600 frames keeps
    // a cloud that never arrives from hanging the test.
    for (int i = 0; i < 600 && target->log.size() < 2; ++i) {
        Step();
        const auto& at = cloud->transform().position();
        reached = reached || std::hypot(at.x - 6.0f, at.y - 3.0f) < 0.2f;
        // The line from (0, 0) to (6, 3) is y = x / 2. A cloud following the row would fail at (2,
        // 0), where |0 - 1| = 1. The flag stays set, so one stray frame is enough.
        offTheLine = offTheLine || std::fabs(at.y - at.x * 0.5f) > 1e-3f;
    }
    EXPECT_TRUE(reached);
    EXPECT_FALSE(offTheLine);
    ASSERT_THAT(target->log, ::testing::ElementsAre("started", "finished 1"));
    // The target is about 6.7 units from home, too far to fly back in three frames at Speed 3, so
    // the cloud must have jumped.
    Step(3);
    EXPECT_EQ(cloud->GetWorkerState(), EWorkerState::InBuilding);
    EXPECT_NEAR(cloud->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(cloud->transform().position().y, 0.0f, 1e-4f);
}

TEST_F(CloudTest, ItsPulseStartsOnceAndLeavesTheScaleWholeAndItsAnimatorsPlayThroughPauses) {
    auto& animation = Animation();
    animation.SetState(EAIAnimationState::Dancing, false);
    // The same state asked for again must not start a second pulse, which would go on after the
    // single change to Staying below.
    animation.SetState(EAIAnimationState::Dancing, true);
    EXPECT_TRUE(animation.IsPulsing());
    // Lets the pulse run for a while, so that it is stopped partway and the scale has to be put
    // back.
    StepSeconds(0.3f);
    animation.SetState(EAIAnimationState::Staying, false);
    EXPECT_FALSE(animation.IsPulsing());
    const Vector3 scale = cloud->transform().localScale();
    // Compared exactly: a remainder of the pulse, however small, would stay on the cloud.
    EXPECT_EQ(scale.x, 1.0f);
    EXPECT_EQ(scale.y, 1.0f);
    EXPECT_EQ(scale.z, 1.0f);
    auto* animator = cloud->gameObject().GetComponentInChildren<platform::engine::Animator>(true);
    container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    // A citizen's skeletons drop to a time scale of 0 in a pause; the cloud's animator keeps its
    // speed.
    EXPECT_EQ(animator->speed(), 1.0f);
}

TEST_F(CloudTest, ACancelDuringItsTeleportShowsItAgainWithoutTheTeleportSpeed) {
    cloud->GetWorkerController()->TeleportationToHome(true);
    Step();
    // Asserted, because the visibility check after the cancel proves nothing unless the cloud was
    // hidden first.
    ASSERT_FALSE(cloud->GetWorkerView()->GetVisibility());
    cloud->CancelTask();
    EXPECT_TRUE(cloud->GetWorkerView()->GetVisibility());
    // A multiplier left behind would also change the speed of later flights. An empty list passes.
    for (const auto& m : cloud->GetAllSpeedMultipliers()) EXPECT_NE(m.id, "teleport");
}

}  // namespace
}  // namespace worker_test
