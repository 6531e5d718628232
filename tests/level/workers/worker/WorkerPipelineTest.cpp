/*
 * Runs a real worker through whole tasks in simulated time: walk to the target, work, carry the
 * result home, deliver, and go idle. The other tests break into that path with a second worker, a
 * cancel, a teleport or the exit sequence. Progress shows in the task status (Preparing, then
 * Finished once the work is over, then Done), in the level stock and in the worker's own state.
 * The step lengths are chosen to land in a given phase, so changing the speed, the spacing or the
 * interaction time moves what a test looks at.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EResourceType;
using level::ETaskStatus;
using level::EWorkerState;
using ::testing::ElementsAre;

// Home at waypoint 0, target at waypoint 4, one worker at home.
class WorkerPipelineTest : public WorkerFixture {
protected:
    // The subscriptions come last, so signals fired while the worker is made and enters its home
    // are not counted.
    void SetUp() override {
        Line(5);
        home = &Place<Home>(0, "home");
        target = &Place<Target>(4, "tree");
        target->balance->Give = {level::ResourceStack(3, EResourceType::Wood)};
        target->balance->InteractionTime = 1.0f;
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        worker = &MakeWorker(home->transform().position());
        home->WorkerEnter(*worker);
        statusToken = container.Bus().Subscribe<level::TaskStatusChangedSignal>(
            [this](const level::TaskStatusChangedSignal& s) { statuses.push_back(s.ETaskStatus); });
        freeToken = container.Bus().Subscribe<level::WorkerFreeSignal>([this](const level::WorkerFreeSignal&) { ++frees; });
    }
    level::WorkerController& Controller() { return *worker->GetWorkerController(); }
    // Reads the level stock, which gains the wood on delivery; what the worker still carries is
    // asked of the worker itself.
    int Wood() { return Stock().GetResourceCount(EResourceType::Wood); }

    Home* home = nullptr;
    Target* target = nullptr;
    level::WorkerFacade* worker = nullptr;
    std::vector<ETaskStatus> statuses;
    int frees = 0;
    platform::signals::SubscriptionToken statusToken, freeToken;
};

TEST_F(WorkerPipelineTest, WalksWorksCarriesHomeAndDeliversThere) {
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Busy);
    // The wood is listed on the worker as soon as the task runs, before it has walked or worked.
    EXPECT_TRUE(worker->IsContainsResources(EResourceType::Wood));
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Preparing);
    StepSeconds(8.0f);
    EXPECT_THAT(target->log, ElementsAre("started", "finished 1"));
    EXPECT_EQ(Wood(), 3);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Done);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(worker->IsContainsResources());
    // Within the arrival tolerance (0.2) of its stand.
    EXPECT_NEAR(worker->transform().position().x, 0.0f, 0.2f);
    EXPECT_EQ(frees, 1);
}

// With wood this same target sends its worker home before the task is done. Here nothing is
// carried, so the task ends at the target, after about 1.5 s of walking and 1 s of work. The later
// 5 s cover the 2 s timeout plus 1.5 s back.
TEST_F(WorkerPipelineTest, MetaResourcesNeverTravelAndATargetWithoutMoveTypeFinishesThere) {
    target->balance->Give = {level::ResourceStack(1, EResourceType::HardGem)};
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    EXPECT_FALSE(worker->IsContainsResources());
    StepSeconds(4.5f);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Done);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Free);
    // Goes home after the timeout (2 s) and the walk.
    StepSeconds(5.0f);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::InBuilding);
}

TEST_F(WorkerPipelineTest, SecondWorkerWaitsForTheFirstAndSetsNoStatus) {
    target->workers = 2;
    level::WorkerFacade& second = MakeWorker(home->transform().position());
    home->WorkerEnter(second);
    auto task = TaskFor(*target, *worker);
    task->AssignWorker(second);
    worker->RunTask(task);
    StepSeconds(1.0f);
    second.RunTask(task);
    // Only the first worker holds the target's yield, so the stock ends at 3 and not 6, and the
    // target logs a single start and finish.
    EXPECT_FALSE(second.IsContainsResources());
    StepSeconds(9.0f);
    EXPECT_EQ(Wood(), 3);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Done);
    EXPECT_THAT(target->log, ElementsAre("started", "finished 1"));
}

TEST_F(WorkerPipelineTest, CancelBeforeTheWorkCarriesNothingAwayAndFiresFreeOnlyWithCallback) {
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    StepSeconds(0.5f);
    // At 0.5 s the worker is still on its 1.5 s walk. Passing false frees it without firing the
    // free signal, and the 6 s stepped afterwards show that no delivery arrives late.
    Controller().CancelTask(false);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(worker->IsContainsResources());
    EXPECT_EQ(worker->GetCurrentTask(), nullptr);
    EXPECT_EQ(frees, 0);
    StepSeconds(6.0f);
    EXPECT_EQ(Wood(), 0);
}

TEST_F(WorkerPipelineTest, CancelOnTheWayHomeKeepsWhatTheWorkEarned) {
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    // Walk 1.5 s (to the waypoint before the target), work 1 s, then on the way home.
    StepSeconds(3.2f);
    ASSERT_EQ(task->GetStatus(), ETaskStatus::Finished);
    ASSERT_TRUE(Controller().IsReturningHome());
    // The walk back began at about 2.5 s, so 0.7 s of it is done and the worker is near x = 1.6.
    // The stock must grow within the cancel itself, as no step comes before the check.
    worker->CancelTask();
    EXPECT_EQ(Wood(), 3);
    EXPECT_FALSE(worker->IsContainsResources());
    // And then goes home after 1 second.
    StepSeconds(4.0f);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::InBuilding);
}

TEST_F(WorkerPipelineTest, ForcedTeleportHomeDeliversAtTheStandAndShowsTheWorkerAgain) {
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    StepSeconds(3.5f);
    ASSERT_TRUE(Controller().IsReturningHome());
    Controller().TeleportWhileReturningHome();
    // A single step catches the worker while it is hidden and sped up; half a second later the
    // trip is over and both have been undone.
    Step(1);
    EXPECT_FALSE(worker->GetWorkerView()->GetVisibility());
    EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 100.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(Wood(), 3);
    EXPECT_TRUE(worker->GetWorkerView()->GetVisibility());
    EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 1.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::InBuilding);
}

TEST_F(WorkerPipelineTest, CancelDuringATeleportRestoresVisibilityAndSpeed) {
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    StepSeconds(1.0f);
    Controller().TeleportationToHome(true);
    Step(1);
    ASSERT_FALSE(worker->GetWorkerView()->GetVisibility());
    // The cancel ends the teleport before arrival, so it must itself show the worker and drop the
    // speed factor; no step runs in between.
    worker->CancelTask();
    EXPECT_TRUE(worker->GetWorkerView()->GetVisibility());
    EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 1.0f);
}

// The sequence has to run although the game is paused and in Victory. The delay of 1.5 s holds
// back the walk but not the dance: after about 1.4 s the worker is still at x = 0. The walk then
// takes 4 / (2 * 2) = 1 s, which the last 2 s cover.
TEST_F(WorkerPipelineTest, ExitSequenceDancesAtOnceThenWalksToTheExitAndHides) {
    SceneObject& exit = Place<Target>(4, "exit").gameObject();
    container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    gameState.state = save::GameState::Victory;
    worker->StartExitSequence(&exit, 1.5f);
    Step(1);
    EXPECT_EQ(worker->GetAnimationController().GetState(), level::EAIAnimationState::Dancing);
    StepSeconds(1.4f);
    EXPECT_NEAR(worker->transform().position().x, 0.0f, 0.01f);
    StepSeconds(2.0f);  // 4 units at twice the speed of 2
    EXPECT_NEAR(worker->transform().position().x, 4.0f, 0.2f);
    EXPECT_FALSE(worker->GetWorkerView()->GetVisibility());
    EXPECT_EQ(worker->GetWorkerState(), EWorkerState::Busy);
}

}  // namespace
}  // namespace worker_test
