// Orders to a real worker that are not a task: the step aside before going
// home, and the player's drag and drop without a drop target.

#include "tests/level/workers/worker/WorkerFixture.h"

#include "app/input/InputSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IResourceDropSettingsProvider.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/entities/EVirtualLayer.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EWorkerState;
using ::testing::ElementsAre;

// A state that drops resources with settings of its own, on its own object.
class DropState : public level::IState, public level::IResourceDropSettingsProvider {
public:
    explicit DropState(SceneObject& object) : _object(object) {}
    void Init() override {}
    void Enter() override {}
    void Tick() override {}
    void Exit() override {}
    SceneObject* GetGameObject() override { return &_object; }
    Vector3 GetPosition() override { return _object.transform().position(); }
    void PauseTick() override {}

private:
    SceneObject& _object;
};

// An interactable showing one state; nothing else of it is asked.
class DropController : public level::StateController {
public:
    level::IState* GetCurrentState() override { return state.get(); }
    std::unique_ptr<DropState> state;
};

struct StepAsideCase {
    const char* name;
    std::vector<int> connected;  // the links of the worker's last waypoint, in order
    int dropOn;                  // waypoint with the dropping interactable, -1 none
    float dropStateY;            // where its state stands
    int plainOn;                 // waypoint with an object that is no interactable, -1 none
    int stepsTo;                 // waypoint the worker steps aside to, -1 none
};

void PrintTo(const StepAsideCase& c, std::ostream* out) { *out << c.name; }

// Home on waypoint 0 at (0, 0); the worker's last waypoint 1 at (2, 0);
// waypoints 2 at (3, 1) and 3 at (3, -1) hang off it. (A waypoint with a
// single link cannot step aside; a worker there could not get home either.)
class StepAsideTest : public WorkerFixture, public ::testing::WithParamInterface<StepAsideCase> {
protected:
    void SetUp() override {
        const StepAsideCase& c = GetParam();
        for (Vector3 at : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(3, 1, 0), Vector3(3, -1, 0)}) Add(at);
        // Only waypoint 1 lists links, so its list keeps this order (the graph
        // adds the way back to the others).
        for (int index : c.connected) points[1]->ConnectedWayPoints.emplace_back(points[index]);
        // Not attached: the step aside would stop at the home's waypoint.
        home = &Place<Home>(0, "home", false);
        if (c.plainOn >= 0) points[c.plainOn]->ConnectedGameObjects.emplace_back(&SceneObject::Create("crate"));
        if (c.dropOn >= 0) {
            auto& controller = Place<DropController>(c.dropOn, "mine");
            SceneObject& stateObject = SceneObject::Create("state");
            stateObject.SetParent(&controller.gameObject());
            stateObject.transform().SetPosition(Vector3(3, c.dropStateY, 0));
            controller.state = std::make_unique<DropState>(stateObject);
        }
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        worker = &MakeWorker(home->transform().position());
        home->WorkerEnter(*worker);
        auto& bus = container.Bus();
        tokens.push_back(bus.Subscribe<level::WorkerMovingToHomeSignal>([this](const level::WorkerMovingToHomeSignal&) {
            signals.emplace_back("moving");
        }));
        tokens.push_back(bus.Subscribe<level::WorkerMovedToHomeSignal>([this](const level::WorkerMovedToHomeSignal&) {
            signals.emplace_back("moved");
            movedAt = worker->transform().position();
        }));
    }

    Home* home = nullptr;
    level::WorkerFacade* worker = nullptr;
    std::vector<std::string> signals;
    Vector3 movedAt;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_P(StepAsideTest, WorkerStepsAsideFromADropAboveItThenGoesHome) {
    const StepAsideCase& c = GetParam();
    worker->GoToSpawnPoint(points[1]->transform().position());
    StepSeconds(2.0f);
    ASSERT_EQ(worker->GetMovementController().GetLatestWayPoint(), points[1]);

    worker->GetWorkerController()->GoHomeTask(0.0f);
    StepSeconds(6.0f);
    if (c.stepsTo >= 0) {
        EXPECT_THAT(signals, ElementsAre("moving", "moved"));
        EXPECT_LT(Vector3::Distance2D(movedAt, points[c.stepsTo]->transform().position()), 0.2f);
    } else {
        EXPECT_TRUE(signals.empty());
    }
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::InBuilding);
    EXPECT_LT(Vector3::Distance2D(worker->transform().position(), Vector3(0, 0, 0)), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepAsideTest,
    ::testing::Values(StepAsideCase{"first attached: steps to the next", {2, 3, 0}, 2, 2.0f, -1, 3},
                      StepAsideCase{"last attached: steps to the one before", {0, 2, 3}, 3, 2.0f, -1, 2},
                      StepAsideCase{"drop below the worker", {2, 3, 0}, 2, -2.0f, -1, -1},
                      StepAsideCase{"first object is no interactable: looks no further", {2, 3, 0}, 3, 2.0f, 2, -1}),
    [](const ::testing::TestParamInfo<StepAsideCase>& info) { return "Case" + std::to_string(info.index); });

// Waypoints 0..4 one unit apart; the worker stands at x = 2, free.
class WorkerDragTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(5);
        BuildLevel();
        auto& bus = container.Bus();
        bus.DeclareSignal<app::InputPreMovedSignal>();
        bus.DeclareSignal<app::InputPreUpSignal>();
        bus.DeclareSignal<app::WorkerDragedSignal>();
        bus.DeclareSignal<app::WorkerDropedSignal>();
        worker = &MakeWorker(Vector3(2, 0, 0));
        tokens.push_back(bus.Subscribe<level::WorkerBusySignal>([this](const level::WorkerBusySignal&) { events.emplace_back("busy"); }));
        tokens.push_back(bus.Subscribe<level::WorkerFreeSignal>([this](const level::WorkerFreeSignal&) { events.emplace_back("free"); }));
        tokens.push_back(bus.Subscribe<app::WorkerDragedSignal>([this](const app::WorkerDragedSignal&) { events.emplace_back("dragged"); }));
        tokens.push_back(bus.Subscribe<app::WorkerDropedSignal>([this] { events.emplace_back("dropped"); }));
    }
    level::WorkerView& View() { return *dynamic_cast<level::WorkerView*>(worker->GetWorkerView()); }

    level::WorkerFacade* worker = nullptr;
    std::vector<std::string> events;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(WorkerDragTest, DraggedWorkerIsRaisedFollowsTheFingerAndReturnsWithoutATarget) {
    input.pointer = Vector3(1.5f, 0, 0);
    worker->GetWorkerController()->DragAndDrop(worker->transform().position());
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Busy);
    Step();
    EXPECT_EQ(View().Layer, level::EVirtualLayer::Layer10);
    EXPECT_EQ(worker->GetAnimationController().GetState(), level::EAIAnimationState::Dancing);
    // The grab offset (0.5, 0) has shrunk once by 0.8.
    container.Bus().Fire(app::InputPreMovedSignal{{}, {4, 3}});
    EXPECT_EQ(worker->transform().position(), Vector3(4.4f, 3, 0));

    container.Bus().Fire(app::InputPreUpSignal{});
    Step();
    EXPECT_EQ(View().Layer, level::EVirtualLayer::Layer5);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Busy);
    StepSeconds(0.5f);
    EXPECT_EQ(worker->transform().position(), Vector3(2, 0, 0));
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Free);
    EXPECT_THAT(events, ElementsAre("busy", "dragged", "dropped", "free"));
    EXPECT_TRUE(worker->GetCollider()->enabled());
    // Finger moves after the drop leave the worker alone.
    container.Bus().Fire(app::InputPreMovedSignal{{}, {0, 0}});
    EXPECT_EQ(worker->transform().position(), Vector3(2, 0, 0));
}

}  // namespace
}  // namespace worker_test
