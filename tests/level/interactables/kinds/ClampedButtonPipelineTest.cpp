#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/tasks/tasks/Task.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kinds_test {
namespace {

using level::ETaskStatus;

class ClampedButtonPipelineTest : public RealWorkersFixture {
protected:
    // A line of waypoints 1 apart; the button stands on the last.
    void Line(int count) {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i < count; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        for (int i = 1; i < count; ++i) {
            line[i - 1]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[i - 1]);
        }
    }
    level::WorkerFacade& Worker(const Vector3& at) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition(at);
        return *made.GetComponent<level::WorkerFacade>();
    }
    std::shared_ptr<level::Task> Hold(level::ClampedButtonController& button, level::IWorker& worker) {
        auto task = std::make_shared<level::Task>(button, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                                  false, level::ETaskType::Sync);
        task->AssignWorker(worker);
        return task;
    }
};

TEST_F(ClampedButtonPipelineTest, TheWorkerHoldsTheButtonDownUntilItIsEmptiedAgain) {
    Line(4);
    BuildWorkersLevel();
    auto oneWorker = Balance();
    oneWorker->WorkerCount = 1;
    auto& button = MakeInteractable<level::ClampedButtonController>(
        "Button", {3, 0, 0}, {WithBalance<ProbeState>(oneWorker), WithBalance<ProbeState>(oneWorker)});
    std::vector<std::string> heard;
    button.Subscrube({this, 0, [&](level::IButton&) { heard.push_back("press"); }});
    button.SubscrubeCancel({this, 0, [&](level::IButton&) { heard.push_back("cancel"); }});
    auto& worker = Worker({0, 0, 0});
    auto task = Hold(button, worker);
    worker.RunTask(task);
    EXPECT_TRUE(button.IsEmpty());

    StepSeconds(4, 0.05f);  // walk 3 units, then press
    EXPECT_EQ(task->GetStatus(), ETaskStatus::WaitingCancel);
    EXPECT_TRUE(button.IsBusy());
    EXPECT_FALSE(button.IsAvailable());
    EXPECT_EQ(button.GetCurrentStateIndex(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"press"}));
    StepSeconds(10, 0.05f);  // held for as long as the player lets it
    EXPECT_EQ(button.GetCurrentStateIndex(), 1);
    EXPECT_EQ(heard.size(), 1u);

    button.SetEmpty();  // the player cancelled
    Step(3, 0.05f);
    EXPECT_EQ(button.GetCurrentStateIndex(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "cancel"}));
    EXPECT_TRUE(button.IsAvailable());
    EXPECT_NE(task->GetStatus(), ETaskStatus::WaitingCancel);
}

}  // namespace
}  // namespace kinds_test
