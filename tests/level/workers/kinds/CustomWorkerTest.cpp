/*
 * Checks workers whose type is set by their installer, here kangaroos, in a plain and a hungry
 * variant. The fixture lays a row with a kangaroo home at one end and a target at the other, and
 * Make builds a kangaroo from the installer and view names it is given and enters it into that
 * home. The plain one has to run a task from start to finish, while the hungry ones are watched on
 * their first way home: when they show themselves, where they stop and what they let go of there.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/kinds/custom/CustomWorkerController.h"
#include "level/workers/kinds/custom/CustomWorkerHungryController.h"
#include "level/workers/kinds/custom/CustomWorkerHungryView.h"
#include "level/workers/kinds/dinosaur/DinosaurAnimationController.h"
#include "meta/economy/BonusSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EWorkerState;
using level::EWorkerType;

// A goal target with no game object behind it. The test needs just its address, to see whether the
// controller still holds it.
class GoalStub : public level::IGoalTarget {
public:
    SceneObject* GetGameObject() override { return nullptr; }
    bool IsCountGoals() override { return true; }
    std::string GetGoalTag() override { return "stub"; }
};

// A row x = 0..4: the kangaroos' home at 0, a target at 4.
class CustomWorkerTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(5);
        for (int i = 1; i < 5; ++i) points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        home = &Place<Home>(0, "home");
        // Has to match the WorkerType written into the prefab by Make.
        home->type = EWorkerType::Kangaroo;
        target = &Place<Target>(4, "tree");
        target->balance->InteractionTime = 0.5f;
        auto& bus = container.Bus();
        // The signals are declared before the level is built, and so is the binding of
        // InteractableManager below.
        bus.DeclareSignal<level::InteractableCreatedSignal>();
        bus.DeclareSignal<level::InteractableDestroyedSignal>();
        bus.DeclareSignal<level::DroppableTargetCreatedSignal>();
        bus.DeclareSignal<meta::UpdateBonusSignal>();
        container.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle();
        BuildLevel();
        Buildings().RegisterBuilding(*home);
    }

    // The extra text is pasted into the installer's JSON object right after WorkerType, so it is
    // either empty or starts with a comma, as in , "NeedFeed": true. The installer and view names
    // become component types unchanged.
    level::WorkerFacade& Make(const std::string& installer, const std::string& view, const std::string& extra = "") {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Kangaroo",
            "components": [{"type": "ObjectContext"}, {"type": ")" + installer + R"(", "Speed": 4, "WorkerType": "Kangaroo")" +
                                                          extra + R"(},
                           {"type": "WorkerFacade", "workerType": "Kangaroo"}],
            "children": [{"name": "view", "components": [{"type": ")" + view + R"("}], "children": [
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                      "kangaroo");
        auto& worker = *container.InstantiatePrefab(made, nullptr, home->transform().position())
                            .GetComponent<level::WorkerFacade>();
        home->WorkerEnter(worker);
        return worker;
    }

    Home* home = nullptr;
    Target* target = nullptr;
};

TEST_F(CustomWorkerTest, APlainCustomWorkerIsADinosaurOfTheDesignersType) {
    level::WorkerFacade& kangaroo = Make("CustomWorkerInstaller", "WorkerView");
    EXPECT_NE(dynamic_cast<level::CustomWorkerController*>(kangaroo.GetWorkerController()), nullptr);
    EXPECT_NE(dynamic_cast<level::DinosaurAnimationController*>(&kangaroo.GetAnimationController()), nullptr);
    EXPECT_EQ(kangaroo.GetWorkerModel()->GetWorkerType(), EWorkerType::Kangaroo);
    // The prefab has no collider, and the facade reports that as null.
    EXPECT_EQ(kangaroo.GetCollider(), nullptr);
    kangaroo.RunTask(TaskFor(*target, kangaroo));
    // Four units out, half a second of work and four units back take about 2.5 s at Speed 4, so
    // six seconds leave room to spare.
    StepSeconds(6.0f);
    EXPECT_THAT(target->log, ::testing::ElementsAre("started", "finished 1"));
    EXPECT_EQ(kangaroo.GetWorkerState(), EWorkerState::InBuilding);
}

TEST_F(CustomWorkerTest, AHungryCustomWorkerIsFedOnItsFirstWayHomeOnlyWhenItNeedsNoFeeding) {
    // Both passes share one level: the second kangaroo enters the home while the first is still
    // there.
    for (bool needFeed : {false, true}) {
        SCOPED_TRACE(needFeed);
        level::WorkerFacade& kangaroo = Make("CustomWorkerHungryInstaller", "CustomWorkerHungryView",
                                             std::string(R"(, "NeedFeed": )") + (needFeed ? "true" : "false"));
        Step();  // the view starts: shown, as it is not hungry
        EXPECT_TRUE(kangaroo.GetWorkerView()->GetVisibility());
        // Hidden by hand, so that a visible view later on can only be the worker's own doing.
        kangaroo.GetWorkerView()->SetVisibility(false);
        StepSeconds(0.6f);
        // With NeedFeed false the kangaroo has shown itself again by now; with true it is still
        // hidden.
        EXPECT_EQ(kangaroo.GetWorkerView()->GetVisibility(), !needFeed);
        StepSeconds(1.0f);
        // Free in both passes: waiting for food does not keep this worker busy.
        EXPECT_EQ(kangaroo.GetWorkerState(), EWorkerState::Free);
    }
}

TEST_F(CustomWorkerTest, AHungryCustomWorkerGoesToItsCustomHomeAndClearsItsGoalTargetOnArrival) {
    level::WorkerFacade& kangaroo = Make("CustomWorkerHungryInstaller", "CustomWorkerHungryView");
    auto& controller = dynamic_cast<level::CustomWorkerHungryController&>(*kangaroo.GetWorkerController());
    SceneObject& point = SceneObject::Create("custom_home");
    // Waypoint 2 is halfway along the row, so stopping there cannot be mistaken for staying at the
    // home at 0.
    point.transform().SetPosition(points[2]->transform().position());
    controller.CustomHomePosition = &point;
    GoalStub goal;
    // Set before time moves, so that the arrival has something to clear. The stub lives on the
    // stack, and the controller holds nothing but a pointer to it.
    controller.SetGoalTarget(&goal);
    StepSeconds(2.0f);
    EXPECT_NEAR(kangaroo.transform().position().x, 2.0f, 0.25f);
    EXPECT_EQ(controller.GetGoalTarget(), nullptr);
    EXPECT_EQ(kangaroo.GetWorkerState(), EWorkerState::Free);
    // Arriving ends the way home for good: the mode is off and the worker is free for tasks.
    EXPECT_FALSE(controller.IsReturnHomeMode());
}

}  // namespace
}  // namespace worker_test
