// The task record: its workers, readiness, multiplier and the order of tasks
// on the HUD.

#include "tests/level/tasks/support/TaskDoubles.h"

#include "platform/engine/host/Time.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tasks_test {
namespace {

using level::ETaskPriority;
using level::ETaskStatus;
using level::ETaskType;
using level::Task;
using platform::engine::SceneObject;

// Tasks are made directly on a fake target, with no container or task manager, so the tests see
// the record's own rules. The host base is constructed before the target member, which needs it to
// create a scene object.
class TaskRecordTest : public test_support::HostFixture {
protected:
    FakeWorker& Worker(float multiplier = 1.0f) {
        auto& worker = SceneObject::Create("worker").AddComponent<FakeWorker>();
        worker.interactMultiplier = multiplier;
        return worker;
    }
    Task Make(float createTime = 0.0f, ETaskPriority priority = ETaskPriority::Low) {
        return Task(target, {}, createTime, priority, false, ETaskType::Sync);
    }
    FakeTarget& target = SceneObject::Create("target").AddComponent<FakeTarget>();
};

TEST_F(TaskRecordTest, NewTaskIsPendingAndNeverRan) {
    const Task task = Make();
    EXPECT_EQ(task.GetStatus(), ETaskStatus::Pending);
    // The expected number is the largest finite float, which marks a task that has not run yet.
    EXPECT_EQ(task.GetRunningTime(), 3.4028235e38f);
    EXPECT_FLOAT_EQ(task.GetTotalMultiplier(), 1.0f);
    // With nobody assigned and nobody ready the counts are 0 and 0, so an empty task counts as
    // ready.
    EXPECT_TRUE(task.IsAllWorkersReady());
}

TEST_F(TaskRecordTest, RunningStampsRealTime) {
    Task task = Make();
    // Moves the clock off zero, so a stamp left at 0 could not pass for the real time.
    StepSeconds(2.0f);
    task.SetStatus(ETaskStatus::Running);
    EXPECT_NEAR(task.GetRunningTime(), platform::engine::Time::realtimeSinceStartup(), 1e-4f);
    EXPECT_GE(task.GetRunningTime(), 2.0f);
}

TEST_F(TaskRecordTest, WorkersFirstReadyAndMultiplier) {
    Task task = Make();
    FakeWorker& a = Worker(1.0f);
    FakeWorker& b = Worker(1.5f);
    EXPECT_FALSE(task.IsFirstWorkerAssigned(a));
    task.AssignWorker(a);
    task.AssignWorker(b);
    task.AssignWorker(a);  // repeats are kept
    EXPECT_EQ(task.GetAssignedWorkersCount(), 3);
    EXPECT_TRUE(task.IsFirstWorkerAssigned(a));
    EXPECT_FALSE(task.IsFirstWorkerAssigned(b));
    // The multipliers are 1.0, 1.5 and 1.0 for the repeated worker; the total is 1.5, not their
    // sum of 3.5.
    EXPECT_FLOAT_EQ(task.GetTotalMultiplier(), 1.5f);
    task.SetWorkerReady(b);
    // Three assigned against one ready.
    EXPECT_FALSE(task.IsAllWorkersReady());
    EXPECT_TRUE(task.TryDeleteAssignedWorker(a));
    EXPECT_EQ(task.GetAssignedWorkers().back(), &a);  // only the first occurrence went
    // Assigned is now b, a and ready is b, b. Two against two passes although a never reported
    // ready.
    task.SetWorkerReady(b);
    EXPECT_TRUE(task.IsAllWorkersReady());  // lengths only
    task.ClearAssignedWorkers();
    EXPECT_EQ(task.GetAssignedWorkersCount(), 0);
    // Clearing has to empty the ready list too, or two ready entries would stand against no
    // assigned ones.
    EXPECT_TRUE(task.IsAllWorkersReady());
    EXPECT_FALSE(task.TryDeleteAssignedWorker(b));
}

TEST_F(TaskRecordTest, CustomTargetStandsForTheMainOneWhileSet) {
    Task task = Make();
    FakeTarget& other = SceneObject::Create("other").AddComponent<FakeTarget>();
    task.SetCustomTarget(other);
    EXPECT_EQ(&task.GetTarget(), &other);
    // The main target stays reachable while the custom one stands in for it.
    EXPECT_EQ(&task.GetMainTarget(), &target);
    task.RemoveCustomTarget();
    EXPECT_EQ(&task.GetTarget(), &target);
}

// Each neighbouring pair in the result tests one rule. The running task leads although it is low
// and the newest at 9; the high one from 5 comes before the low one from 1; of the two low ones, 1
// comes before 2.
TEST_F(TaskRecordTest, OrderPutsWorkInProgressThenHighThenOlder) {
    Task pendingHigh = Make(5.0f, ETaskPriority::High);
    Task runningLow = Make(9.0f, ETaskPriority::Low);
    runningLow.SetStatus(ETaskStatus::Running);
    Task olderPendingLow = Make(1.0f, ETaskPriority::Low);
    Task newerPendingLow = Make(2.0f, ETaskPriority::Low);
    std::vector<Task*> tasks = {&newerPendingLow, &olderPendingLow, &pendingHigh, &runningLow};
    // Strictly below zero, so equal tasks do not precede each other, as std::sort requires.
    std::sort(tasks.begin(), tasks.end(), [](const Task* a, const Task* b) { return a->CompareTo(b) < 0; });
    EXPECT_EQ(tasks, (std::vector<Task*>{&runningLow, &pendingHigh, &olderPendingLow, &newerPendingLow}));
    // A task sorts ahead of a null one.
    EXPECT_LT(pendingHigh.CompareTo(nullptr), 0);
    EXPECT_EQ(Make(3.0f).CompareTo(&newerPendingLow), 1);
    Task same = Make(2.0f);
    EXPECT_EQ(same.CompareTo(&newerPendingLow), 0);
}

}  // namespace
}  // namespace tasks_test
