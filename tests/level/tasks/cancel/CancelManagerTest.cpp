// The cancel bonus: commands stack up as orders are given, expire, drop out
// when their worker becomes free, and the bonus undoes the latest possible one.

#include "tests/level/tasks/support/TaskDoubles.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "tests/support/AnalyticsWire.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/cancel/CancelCommand.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelManager.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/manager/ITaskCancelControl.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Time.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace tasks_test {
namespace {

using level::ECancelCommandType;
using platform::engine::SceneObject;

// Stands in for the task side of a cancel. It notes the target and reports success, so a test can
// tell which task the bonus reached. The pointers are borrowed from scene objects and compared by
// address.
class RecordingCancelControl : public level::ITaskCancelControl {
public:
    bool TryCancelTask(level::ITaskTarget& target, bool checkTime) override {
        cancelled.push_back(&target);
        // An undo has to ask for the time check; a call with false fails the running test.
        EXPECT_TRUE(checkTime);
        return true;
    }
    std::vector<level::ITaskTarget*> cancelled;
};

class CancelManagerTest : public test_support::HostFixture {
protected:
    CancelManagerTest() {
        container.DeclareSignal<level::WorkerFreeSignal>();
        container.DeclareSignal<meta::UpdateBonusSignal>();
        container.DeclareSignal<meta::StartBonusSignal>();
        container.DeclareSignal<meta::StopBonusSignal>();
        container.Bind<level::ITaskCancelControl>().FromInstance(control);
        container.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        container.Bind<analytics::AnalyticsGlobalContext>().FromInstance(analytics.context);
        container.Install<level::CancelManagerInstaller>();
        container.Build();
        tokens.push_back(container.Bus().Subscribe<meta::UpdateBonusSignal>([this] { ++updates; }));
        // The comparison adds 1 for a CancelTask stop and 0 for any other bonus, while updates
        // counts without looking at the type.
        tokens.push_back(container.Bus().Subscribe<meta::StopBonusSignal>(
            [this](const meta::StopBonusSignal& s) { stops += s.BonusType == core::BonusType::CancelTask; }));
        analytics.saves.profile.SetCurrentLevel(16);
    }
    ~CancelManagerTest() override { container.Dispose(); }

    level::CancelCommandFactory& Factory() { return container.Resolve<level::CancelCommandFactory>(); }
    level::CancelManager& Manager() { return container.Resolve<level::CancelManager>(); }
    void Bonus(core::BonusType type = core::BonusType::CancelTask) { container.Bus().Fire(meta::StartBonusSignal{type}); }
    // Makes a new scene object per call, so two calls give two different workers.
    FakeWorker& Worker() { return SceneObject::Create("worker").AddComponent<FakeWorker>(); }
    // createTime is on the clock of Time::realtimeSinceStartup, which the hold test passes in.
    // ignoreCancel marks a task that the bonus must leave alone.
    std::shared_ptr<level::Task> TaskOn(FakeTarget& target, float createTime, bool ignoreCancel = false) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, createTime, level::ETaskPriority::Low,
                                             ignoreCancel, level::ETaskType::Sync);
    }

    // The container is given references to control and analytics, so both are declared before it
    // and destroyed after it.
    RecordingCancelControl control;
    test_support::AnalyticsWire analytics;
    platform::di::DiContainer container;
    std::vector<platform::signals::SubscriptionToken> tokens;
    FakeTarget& target = SceneObject::Create("target").AddComponent<FakeTarget>();
    int updates = 0;
    int stops = 0;
};

// The newest command, Uncancel, cannot be undone here, so the bonus discards it and goes on to the
// Task command below it. One start therefore empties a stack of two, with one task cancelled and
// one stop sent.
TEST_F(CancelManagerTest, BonusDropsImpossibleCommandsAndCancelsTheLatestPossibleTask) {
    auto task = TaskOn(target, 0.0f);
    Factory().Create(ECancelCommandType::Task, nullptr, task);
    Factory().Create(ECancelCommandType::Uncancel, nullptr);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(Manager().IsAviability());
    Bonus();
    EXPECT_EQ(control.cancelled, std::vector<level::ITaskTarget*>{&target});
    // The profile is at level 16, and the event carries the number one higher, as text.
    EXPECT_EQ(analytics.CallsOf("TaskCancelled"), (std::vector<std::vector<std::string>>{{"17"}}));
    EXPECT_TRUE(Manager().GetCommands().empty());
    EXPECT_EQ(stops, 1);
}

// The hammer's start signal must leave the stack and the stop count alone. The first cancel bonus
// then uses up the one command, and the second finds nothing to undo.
TEST_F(CancelManagerTest, OtherBonusesAreIgnoredAndAnEmptyStackStillStops) {
    Factory().Create(ECancelCommandType::ManyWorker, &Worker());
    Bonus(core::BonusType::MultifunctionalHammer);
    EXPECT_EQ(Manager().GetCommands().size(), 1u);
    EXPECT_EQ(stops, 0);
    Bonus();
    EXPECT_FALSE(Manager().IsAviability());
    Bonus();
    // One stop answers each of the two cancel bonuses, so a started bonus is closed even with
    // nothing undone.
    EXPECT_EQ(stops, 2);
}

// The steps reach 9.9 s and then 11.1 s, either side of the ten-second limit.
TEST_F(CancelManagerTest, TimedCommandsExpireAfterTenSecondsOnce) {
    FakeWorker& walker = Worker();
    Factory().Create(ECancelCommandType::Move, &walker);
    Factory().Create(ECancelCommandType::AdditionalWorker, &Worker());
    StepSeconds(9.9f);
    EXPECT_TRUE(Manager().IsAviability());
    updates = 0;
    StepSeconds(1.2f);
    EXPECT_FALSE(Manager().IsAviability());
    // One update for each of the two expired commands; the five further steps must add none, so an
    // expiry is announced a single time.
    EXPECT_EQ(updates, 2);
    Step(5);
    EXPECT_EQ(updates, 2);
    Bonus();
    // An expired move is discarded by the bonus without touching its worker.
    EXPECT_EQ(walker.cancels, 0);
    EXPECT_TRUE(Manager().GetCommands().empty());
}

// The task is made at 2 s and the hold at 9 s. At 9.5 s the task is 7.5 s old and can still be
// undone; at 12.5 s it is too old, although the command is recent.
TEST_F(CancelManagerTest, HoldExpiresByItsTaskCreationTime) {
    StepSeconds(2.0f);
    auto task = TaskOn(target, platform::engine::Time::realtimeSinceStartup());
    StepSeconds(7.0f);
    Factory().Create(ECancelCommandType::Hold, nullptr, task);
    StepSeconds(0.5f);
    EXPECT_TRUE(Manager().IsAviability());
    StepSeconds(3.0f);  // 10.5 s after the task, 3.5 s after the command
    EXPECT_FALSE(Manager().IsAviability());
    // A hold without a task stays possible.
    Factory().Create(ECancelCommandType::Hold, nullptr);
    StepSeconds(11.0f);
    EXPECT_TRUE(Manager().IsAviability());
}

// The last argument sets ignoreCancel, so a fresh task command is still not possible and the bonus
// must not reach the cancel control.
TEST_F(CancelManagerTest, TaskCommandOfAnUncancellableTaskIsNotPossible) {
    Factory().Create(ECancelCommandType::Task, nullptr, TaskOn(target, 0.0f, true));
    EXPECT_FALSE(Manager().IsAviability());
    Bonus();
    EXPECT_TRUE(control.cancelled.empty());
}

// Undoing a move must cancel the worker once and end in exactly one WorkerFreeSignal that names
// it.
TEST_F(CancelManagerTest, MoveUndoFreesTheWorker) {
    FakeWorker& walker = Worker();
    walker.state = level::EWorkerState::Busy;
    std::vector<level::IWorker*> freed;
    tokens.push_back(container.Bus().Subscribe<level::WorkerFreeSignal>(
        [&](const level::WorkerFreeSignal& s) { freed.push_back(s.Worker); }));
    Factory().Create(ECancelCommandType::Move, &walker);
    Bonus();
    EXPECT_EQ(walker.cancels, 1);
    EXPECT_EQ(freed, std::vector<level::IWorker*>{&walker});
}

// The worker owns the first and third commands. Becoming free removes the first alone, and the
// rest keep their order, which the bonus relies on to find the latest.
TEST_F(CancelManagerTest, FreeWorkerDropsItsOldestCommandOnly) {
    FakeWorker& worker = Worker();
    auto first = Factory().Create(ECancelCommandType::ManyWorker, &worker);
    auto other = Factory().Create(ECancelCommandType::ManyWorker, &Worker());
    auto second = Factory().Create(ECancelCommandType::Move, &worker);
    updates = 0;
    container.Bus().Fire(level::WorkerFreeSignal{&worker});
    EXPECT_EQ(Manager().GetCommands(), (std::vector<std::shared_ptr<level::CancelCommand>>{other, second}));
    EXPECT_EQ(updates, 1);
    // A signal without a worker matches no command, so nothing changes and no update is sent.
    container.Bus().Fire(level::WorkerFreeSignal{nullptr});
    EXPECT_EQ(updates, 1);
}

// The valid kinds run from 0 to 5, so 6 is the first value past them. The loop also shows that
// each kind can be created with neither worker nor task.
TEST_F(CancelManagerTest, FactoryRejectsUnknownKinds) {
    EXPECT_THROW(Factory().Create(static_cast<ECancelCommandType>(6), nullptr), std::logic_error);
    for (int kind = 0; kind <= 5; ++kind) {
        const auto command = Factory().Create(static_cast<ECancelCommandType>(kind), nullptr);
        EXPECT_EQ(command->GetCommandType(), static_cast<ECancelCommandType>(kind));
    }
}

}  // namespace
}  // namespace tasks_test
