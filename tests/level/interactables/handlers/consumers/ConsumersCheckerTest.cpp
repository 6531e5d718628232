// The consumers checker of producers and actor tables, through a level with
// tasks and the registry of interactables: the nested check when it
// switches its own state, the sub-level and interactable rules, and the
// actor table's blocking of its rivals.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/handlers/consumers/ConsumersChecker.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::ConsumersChecker;
using level::EResourceType;
using level::ResourceStack;
using level::StateController;

class ConsumersCheckerTest : public HandlersFixture {
protected:
    void SetUpLevel(int wayPoints = 4) {
        Line(wayPoints);
        BuildHandlersLevel();
        Home({0, 0, 0});
        ChangeGameState(save::GameState::PreGameplay);
    }
    static std::shared_ptr<level::BalanceSettings> Balance(level::ResourceStacks cost, level::ResourceStacks give) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Cost = std::move(cost);
        balance->Give = std::move(give);
        balance->WorkerCount = 1;
        return balance;
    }
    // Yields one of `type` and costs nothing, so a producer made of such states wants nothing
    // itself.
    template <class TState = ProbeState>
    static std::function<level::BaseState&(SceneObject&)> Gives(EResourceType type) {
        auto balance = Balance({}, {ResourceStack(1, type)});
        return State<TState>([balance](TState& s) { s.BalanceSettings = balance; });
    }
    // The mirror of Gives: the cost is what makes an object a consumer, and `interactable` lets a
    // test make one that wants the good but must not count.
    static std::function<level::BaseState&(SceneObject&)> Wants(EResourceType type, bool interactable = true) {
        auto balance = Balance({ResourceStack(1, type)}, {});
        return State<ProbeState>([balance, interactable](ProbeState& s) {
            s.BalanceSettings = balance;
            s.Interactable = interactable;
        });
    }
    // A producer whose checker uses state `offState` while nobody wants its yield.
    template <class TController = StateController>
    TController& Producer(const std::string& name, std::vector<std::function<level::BaseState&(SceneObject&)>> states,
                          const std::function<void(ConsumersChecker&, SceneObject&)>& setup = {}) {
        return Compose<level::InteractableInstaller, TController>(
            name, {3, 0, 0}, std::move(states), [setup](TController&, SceneObject& root) {
                // The checker is added in the configure step, before activation and injection, so
                // it starts together with the object.
                auto& checker = root.AddComponent<ConsumersChecker>();
                // State 1 is the off state unless `setup` says otherwise: it runs after this line
                // and can replace the value. With the default, a producer needs at least two
                // states.
                checker._offState = 1;
                if (setup) setup(checker, root);
            });
    }
    static ConsumersChecker& CheckerOf(StateController& c) { return *c.GetComponent<ConsumersChecker>(); }
    static level::BaseState& Current(StateController& c) { return *dynamic_cast<level::BaseState*>(c.CurrentState()); }
    static level::BaseState& StateAt(StateController& c, int i) {
        return *dynamic_cast<level::BaseState*>(c.States[static_cast<std::size_t>(i)]);
    }
    // Made without the task manager, so a test can announce it as created and removed by hand
    // while no worker acts on it.
    static std::shared_ptr<level::Task> TaskFor(level::ITaskTarget& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
};

TEST_F(ConsumersCheckerTest, LosingTheLastConsumerSwitchesOffCancelsTheTaskAndANewOneSwitchesBack) {
    // The mill stands beyond the forest: on the line between the forest and
    // the worker's home it would block the way, and the tap would be refused.
    SetUpLevel(5);
    Worker({0, 0, 0});
    // Wanting wood, wanting nothing, wanting wood: each NextState turns the demand off or on.
    auto& consumer = MakeInteractable<StateController>("Mill", {4, 0, 0},
                                                       {Wants(EResourceType::Wood), State<ProbeState>(), Wants(EResourceType::Wood)});
    auto& producer = Producer("Forest", {Gives(EResourceType::Wood), Gives(EResourceType::Wood)});
    Step();  // the checker's first check
    EXPECT_TRUE(CheckerOf(producer).IsConsumerExists());
    EXPECT_EQ(producer.GetCurrentStateIndex(), 0);
    ASSERT_TRUE(Tasks().TryPushTask(producer, level::ETaskPriority::Low, false));
    auto task = Tasks().GetTaskForTarget(producer);

    consumer.NextState();  // wants nothing any more
    // The checker reacts during NextState, with no Step in between. The producer moves to the off
    // state, whose flag becomes false, and its open task is cancelled, so no worker goes for a
    // yield that nobody wants.
    EXPECT_EQ(producer.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(Current(producer).Interactable);
    EXPECT_FALSE(CheckerOf(producer).IsConsumerExists());
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);

    consumer.NextState();  // wants wood again
    // Switching the state brings on a second check inside the first, and that inner one sets the
    // flag of state 0.
    EXPECT_EQ(producer.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(Current(producer).Interactable);
    // The outer check set the flag of the state it began with: the off state.
    EXPECT_TRUE(StateAt(producer, 1).Interactable);
    EXPECT_TRUE(CheckerOf(producer).IsConsumerExists());
}

TEST_F(ConsumersCheckerTest, OnlyInteractableConsumersOnTheSameSubLevelCount) {
    SetUpLevel();
    // Both objects want wood and each breaks one rule: this one stands 20 lower, on another
    // sub-level, and the next is not interactable.
    auto& below = MakeInteractable<StateController>("Below", {1, -20, 0}, {Wants(EResourceType::Wood), State<ProbeState>()});
    auto& idle = MakeInteractable<StateController>("Idle", {1, 0, 0}, {Wants(EResourceType::Wood, false), State<ProbeState>()});
    auto& producer = Producer("Forest", {Gives(EResourceType::Wood), Gives(EResourceType::Wood)});
    Step();
    EXPECT_EQ(producer.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(CheckerOf(producer).IsConsumerExists());
    EXPECT_THAT(CheckerOf(producer).FindConsumers(), ::testing::IsEmpty());
    (void)below;
    (void)idle;
}

TEST_F(ConsumersCheckerTest, ListedStatesAloneSayWhatTheProducerProvides) {
    SetUpLevel();
    MakeInteractable<StateController>("Kiln", {1, 0, 0}, {Wants(EResourceType::Bone)});
    // Its current state gives wood, which nobody wants, but the kiln wants the bone of state 1.
    // With no states listed, the yields of both count, so this producer stays on.
    auto& all = Producer("All", {Gives(EResourceType::Wood), Gives(EResourceType::Bone)});
    auto& listed = Producer("Listed", {Gives(EResourceType::Wood), Gives(EResourceType::Bone)},
                            [](ConsumersChecker& checker, SceneObject& root) {
                                // Compose has already made the children when this runs, so child 0
                                // is the wood state. With it alone listed, the bone of state 1 no
                                // longer counts and the producer switches off.
                                checker._statesToCheck = {
                                    root.transform().GetChild(0).gameObject().GetComponent<level::BaseState>()};
                            });
    Step();
    EXPECT_EQ(all.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(CheckerOf(all).IsConsumerExists());
    EXPECT_EQ(listed.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(CheckerOf(listed).IsConsumerExists());
}

TEST_F(ConsumersCheckerTest, CustomReturnProducersSwitchOnlyAsActorTablesAndThenKeepTheirState) {
    SetUpLevel();
    // No object here wants wood, so both producers lack a consumer and differ only in
    // IsActorTable.
    auto& plain = Producer<level::ForwardStateController>(
        "Plain", {Gives<level::CustomReturnState>(EResourceType::Wood), Gives(EResourceType::Wood)});
    auto& table = Producer<level::ForwardStateController>(
        "Table", {Gives<level::CustomReturnState>(EResourceType::Wood), Gives(EResourceType::Wood)},
        [](ConsumersChecker& checker, SceneObject&) { checker.IsActorTable = true; });
    Step();
    EXPECT_EQ(plain.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(Current(plain).Interactable);
    // The table loses its Interactable flag but keeps state 0, although its off state is 1; the
    // plain one is left as it was.
    EXPECT_EQ(table.GetCurrentStateIndex(), 0);
    EXPECT_FALSE(Current(table).Interactable);
}

TEST_F(ConsumersCheckerTest, AnOpenActorTableTaskBlocksTheRivalsUntilItIsRemoved) {
    SetUpLevel();
    auto& consumer = MakeInteractable<StateController>("Stage", {1, 0, 0},
                                                       {Wants(EResourceType::Wood), State<ProbeState>(), Wants(EResourceType::Wood)});
    auto actor = [](ConsumersChecker& checker, SceneObject&) { checker.IsActorTable = true; };
    auto& table = Producer<level::ForwardStateController>(
        "Table", {Gives<level::CustomReturnState>(EResourceType::Wood), Gives(EResourceType::Wood)}, actor);
    auto& rival = Producer<level::ForwardStateController>(
        "Rival", {Gives<level::CustomReturnState>(EResourceType::Wood), Gives(EResourceType::Wood)}, actor);
    Step();
    ASSERT_TRUE(Current(rival).Interactable);

    auto task = TaskFor(table);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    // The rival is closed although wood is still wanted; the table that owns the task stays
    // unblocked.
    EXPECT_TRUE(CheckerOf(rival).Blocked);
    EXPECT_FALSE(Current(rival).Interactable);
    EXPECT_FALSE(CheckerOf(table).Blocked);
    consumer.NextState();  // a blocked checker ignores the change
    // Wood is no longer wanted, yet the rival still answers true, since it did not check again;
    // the table did, and lost its flag.
    EXPECT_TRUE(CheckerOf(rival).IsConsumerExists());
    EXPECT_FALSE(Current(table).Interactable);

    // Unblocking runs no new check: the stage still wants nothing at this point, and the rival's
    // flag comes back true all the same.
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_FALSE(CheckerOf(rival).Blocked);
    EXPECT_TRUE(Current(rival).Interactable);  // its last result
}

TEST_F(ConsumersCheckerTest, AnOffStateOutsideTheStateListIsReportedAndChangesNothing) {
    SetUpLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    // In place before the producer exists, so the message of its first check lands in the
    // recorder.
    platform::log::ScopedLogHandler scope(log);
    // The list holds states 0 and 1, so 5 has no state. With nobody wanting wood, the first check
    // tries to switch there; the message names the number and the object's path, and the producer
    // keeps state 0 and its flag.
    auto& producer = Producer("Forest", {Gives(EResourceType::Wood), Gives(EResourceType::Wood)},
                              [](ConsumersChecker& checker, SceneObject&) { checker._offState = 5; });
    Step();
    EXPECT_EQ(producer.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(Current(producer).Interactable);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("Off state 5 is outside the state list"));
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("/Forest"));
}

}  // namespace
}  // namespace handlers_test
