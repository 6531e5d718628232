// Map objects that go while tasks still name them: their tasks end once, as
// they go, heard while the object still exists; work not begun is refunded
// and its workers stopped, work begun counts and its workers carry on; an
// object freed without notice ends its tasks on the next frame; a parked
// task whose worker is gone waits for another.

#include "tests/level/tasks/support/TaskLevelFixture.h"

#include "fx/CancelTaskSignal.h"
#include "level/tasks/cancel/CancelCommand.h"
#include "level/tasks/cancel/CancelManager.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tasks_test {
namespace {

using level::EResourceType;
using level::ETaskPriority;
using level::ETaskStatus;
using ::testing::ElementsAre;

class TaskTargetGoneTest : public TaskLevelFixture {
protected:
    TaskTargetGoneTest() { container.DeclareSignal<level::InteractableDestroyedSignal>(); }

    void Begin() {
        Start();
        auto& bus = Bus();
        tokens.push_back(bus.Subscribe<level::TaskStatusChangedSignal>([this](const level::TaskStatusChangedSignal& s) {
            // Heard while the object stands: its scene object still answers.
            level::ITaskTarget* target = s.Task->FindMainTarget();
            events.push_back("status " + core::EnumToString(s.ETaskStatus) +
                             (target != nullptr && target->GetGameObject() != nullptr ? "" : " (target gone)"));
        }));
        tokens.push_back(bus.Subscribe<fx::CancelTaskSignal>([this] { events.emplace_back("cancel work"); }));
    }
    void GiveWood(int count) { Stock().Push({{count, EResourceType::Wood}}); }
    // As SafeDestroy does it: announced, then destroyed at the end of the frame.
    void EndObject(const std::string& name) {
        FakeTarget& target = Target(name);
        Bus().Fire(level::InteractableDestroyedSignal{&target});
        platform::engine::Object::Destroy(&target.gameObject());
    }
};

TEST_F(TaskTargetGoneTest, WorkNotBegunIsCancelledOnceRefundedAndItsWorkerStopped) {
    FakeWorker& worker = AddWorker();
    Begin();
    GiveWood(5);
    ASSERT_TRUE(Tasks().TryPushTask(Target("Bush"), ETaskPriority::Low, false));  // pays 3 at once
    Step();
    ASSERT_EQ(worker.ran.size(), 1u);
    const auto task = worker.ran[0];
    events.clear();

    EndObject("Bush");
    EXPECT_THAT(events, ElementsAre("status Cancelled", "cancel work", "removed"));
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_TRUE(task->IsEnded());
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(worker.cancels, 1);
    EXPECT_TRUE(Tasks().GetTasks().empty());

    events.clear();
    Step(3);
    EXPECT_TRUE(events.empty()) << "nothing more of the task";
    EXPECT_EQ(Wood(), 5) << "refunded once";
}

TEST_F(TaskTargetGoneTest, WorkBegunEndsDoneAndItsWorkerCarriesOnWithoutMoreSignals) {
    FakeWorker& worker = AddWorker();
    Begin();
    ASSERT_TRUE(Tasks().TryPushTask(Target("Tree"), ETaskPriority::Low, false));
    Step();
    ASSERT_EQ(worker.ran.size(), 1u);
    const auto task = worker.ran[0];
    Tasks().SetTaskStatus(task, ETaskStatus::Running);
    events.clear();

    EndObject("Tree");
    EXPECT_THAT(events, ElementsAre("status Done", "removed"));
    EXPECT_EQ(worker.cancels, 0);
    EXPECT_EQ(worker.current, task);
    Step();
    ASSERT_EQ(task->FindTarget(), nullptr) << "freed at the end of the frame";

    // The worker's later status steps change and announce nothing.
    events.clear();
    Tasks().SetTaskStatus(task, ETaskStatus::Finished);
    Tasks().SetTaskStatus(task, ETaskStatus::Done);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Done);
    EXPECT_THROW(task->GetTarget(), level::TaskTargetGoneError);
}

TEST_F(TaskTargetGoneTest, AnObjectFreedWithoutNoticeEndsItsTasksOnTheNextFrame) {
    FakeWorker& worker = AddWorker();
    Begin();
    GiveWood(5);
    ASSERT_TRUE(Tasks().TryPushTask(Target("Bush"), ETaskPriority::Low, false));
    ASSERT_TRUE(Tasks().TryPushTask(Target("Tree"), ETaskPriority::Low, false));
    Step();
    ASSERT_EQ(worker.ran.size(), 1u);  // the bush; the tree waits
    events.clear();

    platform::engine::Object::DestroyImmediate(&Target("Bush").gameObject());
    platform::engine::Object::DestroyImmediate(&Target("Tree").gameObject());
    Step();
    EXPECT_THAT(events, ElementsAre("status Cancelled (target gone)", "cancel work", "removed",
                                    "status Cancelled (target gone)", "removed"));
    EXPECT_TRUE(Tasks().GetTasks().empty());
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskTargetGoneTest, AParkedTaskWhoseWorkerIsGoneWaitsForAnother) {
    FakeWorker& first = AddWorker();
    Begin();
    Tasks().DisablePrediction();
    ASSERT_TRUE(Tasks().TryPushTask(Target("Tree"), ETaskPriority::Low, false));
    first.state = level::EWorkerState::Busy;
    first.remaining = 0.0f;
    Step();
    ASSERT_EQ(Tasks().GetWaitingTasks().size(), 1u);
    const auto task = Tasks().GetWaitingTasks()[0].second;

    taskWorkers->workers.clear();
    platform::engine::Object::DestroyImmediate(&first.gameObject());
    FakeWorker& second = AddWorker();
    Step(2);
    EXPECT_TRUE(Tasks().GetWaitingTasks().empty());
    ASSERT_EQ(second.ran.size(), 1u);
    EXPECT_EQ(second.ran[0], task);
}

TEST_F(TaskTargetGoneTest, AFastTaskWhoseStartEndsItsTargetLeavesTheOthersListed) {
    Begin();
    Target("Bush").SetCost({});
    Target("Bush").onInteractionStarted = [this] { EndObject("Bush"); };
    ASSERT_TRUE(Tasks().TryPushFastTask(Target("Bush")));
    ASSERT_TRUE(Tasks().TryPushFastTask(Target("Tree")));
    events.clear();
    Step();
    EXPECT_THAT(events, ElementsAre("removed"));  // done as it started: no status is announced
    ASSERT_EQ(Tasks().GetFastTasks().size(), 1u);
    EXPECT_TRUE(Tasks().GetFastTasks()[0]->IsMainTarget(Target("Tree")));
    Step();
    EXPECT_EQ(Target("Tree").interactionsStarted, 1);
    EXPECT_TRUE(Tasks().GetFastTasks().empty());
}

TEST_F(TaskTargetGoneTest, ACancelCommandOfAnEndedTaskIsNoLongerPossible) {
    AddWorker();
    Begin();
    GiveWood(5);
    ASSERT_TRUE(Tasks().TryPushTask(Target("Bush"), ETaskPriority::Low, false));
    auto& cancels = container.Resolve<level::CancelManager>();
    ASSERT_EQ(cancels.GetCommands().size(), 1u);
    EXPECT_TRUE(cancels.GetCommands()[0]->IsPossible());
    EndObject("Bush");
    EXPECT_FALSE(cancels.GetCommands()[0]->IsPossible());
}

// The Multiclick tap's order: the stock pays, the cancel command is made,
// then the borrowing and the creation are announced.
TEST_F(TaskTargetGoneTest, AMulticlickTapPaysMakesItsCancelCommandThenAnnounces) {
    AddWorker();
    Begin();
    GiveWood(5);
    events.clear();
    tokens.push_back(Bus().Subscribe<level::ResourceChangedSignal>([this] { events.emplace_back("stock"); }));
    tokens.push_back(Bus().Subscribe<level::CancelCommandCreatedSignal>([this] { events.emplace_back("command"); }));
    ASSERT_TRUE(Tasks().TryPushTask(Target("Bush"), ETaskPriority::Low, false));
    EXPECT_THAT(events, ElementsAre("stock", "command", "borrowed", "created"));
}

}  // namespace
}  // namespace tasks_test
