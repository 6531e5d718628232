// The serving interactable of a customer queue keeps the customers in step
// with its tasks, through frames of the level and the queue's own moves.

#include "level/interactables/components/queue/CameraAccumulatesQueueComponent.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/queue/QueueAccumulateStateController.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/tasks/tasks/Task.h"
#include "platform/di/ObjectContext.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::CameraAccumulatesQueueComponent;
using level::EResourceType;
using level::ResourceStack;
using level::StateController;

// Pairs a customer queue with the object that serves it. The pointers are null until Build has
// run, so a test calls it first; the test without a queue wires its serving object by hand
// instead.
class CameraAccumulatesQueueTest : public KindsFixture {
protected:
    // Five states leave room to count steps upward from index 1, where customers stand once
    // PreGameplay begins. State 2 is the only one with a cost, 1 Wood.
    level::ForwardStateController& Customer(const std::string& name) {
        return MakeInteractable<level::ForwardStateController>(
            name, {0, 0, 0},
            {State<ProbeState>(), State<ProbeState>(), WithBalance<ProbeState>(Costing({ResourceStack(1, EResourceType::Wood)})),
             State<ProbeState>(), State<ProbeState>()});
    }

    // The queue of two customers and its serving interactable, whose state is
    // TServing. The serving object is created (and copies the customers)
    // before the queue takes its first customer, as in a loaded scene.
    template <class TServing = ProbeState>
    void Build(bool withSecond = true) {
        BuildKindsLevel();
        first = &Customer("Cave0");
        // Created in either case, but it joins the queue only if withSecond is set, so the pointer
        // is valid after Build even when the queue has a single customer.
        second = &Customer("Cave1");
        std::vector<StateController*> customers{first};
        if (withSecond) customers.push_back(second);
        queue = &MakeInteractable<level::QueueAccumulateStateController>(
            "Queue", {0, 0, 0},
            {State<ProbeState>(), State<level::AccumulatorState>(), State<ProbeState>(), State<level::AccumulatorState>(),
             State<ProbeState>()},
            [this, customers](level::QueueAccumulateStateController& q, SceneObject&) {
                q.ChildrenControllers = customers;
                q.PathPoints = {Vector3{-10, 0, 0}, Vector3{10, 0, 0}};
                // These are indices into the five states above. The accumulating states are 1 and
                // 3, so a NextState from 1 leads straight into the move state 2.
                q.NumberMoveState = 2;
                q.NumberInteractState = 4;
                // MakeServing is given q because the queue member is not assigned until
                // MakeInteractable returns. The callback also has to run within that call, since
                // servingRoot is dereferenced right after it.
                servingRoot = &MakeServing<TServing>(q);
            });
        // MakeServing puts the object together by hand, so its injection is requested here, once
        // the queue is complete.
        scene->InjectGameObject(*servingRoot);
        serving = servingRoot->GetComponent<StateController>();
        camera = servingRoot->GetComponent<CameraAccumulatesQueueComponent>();
    }
    template <class TServing>
    SceneObject& MakeServing(level::QueueAccumulateStateController& q) {
        auto& root = SceneObject::Create("Camera");
        // The root stays inactive while its components, its state child and the queue pointer are
        // put in place. Whatever runs on activation then finds a complete object and not a missing
        // state or a null queue.
        root.SetActive(false);
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<level::InteractableInstaller>();
        root.AddComponent<StateController>();
        auto& state = SceneObject::Create("Camera_state0");
        state.transform().SetParent(&root.transform());
        state.AddComponent<TServing>();
        root.AddComponent<CameraAccumulatesQueueComponent>()._queueController = &q;
        root.SetActive(true);
        return root;
    }
    // Fires the status change directly with a throwaway task that has no resources and no
    // duration. A test can thus choose which status arrives and for which target, without any task
    // being carried out.
    void Status(level::ITaskTarget& target, level::ETaskStatus status) {
        auto task = std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                                  level::ETaskType::Sync);
        LevelBus().Fire(level::TaskStatusChangedSignal{task, status});
    }
    // Call it only after Build and while serving has a current state derived from BaseState,
    // because the cast result is dereferenced unchecked.
    level::BaseState& ServingState() { return *dynamic_cast<level::BaseState*>(serving->CurrentState()); }

    level::ForwardStateController* first = nullptr;
    level::ForwardStateController* second = nullptr;
    level::QueueAccumulateStateController* queue = nullptr;
    SceneObject* servingRoot = nullptr;
    StateController* serving = nullptr;
    CameraAccumulatesQueueComponent* camera = nullptr;
};

TEST_F(CameraAccumulatesQueueTest, ServingTasksMoveTheFrontCustomerAndTheFlagIsDecidedOncePerCustomer) {
    Build();
    EXPECT_THAT(camera->GetControllers(), ::testing::ElementsAre(first, second));
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(first->GetCurrentStateIndex(), 1);
    EXPECT_EQ(second->GetCurrentStateIndex(), 1);

    Step();  // the queue starts serving: its state accumulates
    ASSERT_EQ(queue->CurrentController(), first);
    EXPECT_TRUE(ServingState().Interactable);
    EXPECT_THAT(camera->GetAlreadyActivateControllers(), ::testing::ElementsAre(first));
    // Cleared by hand, so that a later true can only mean that the component has decided again.
    ServingState().Interactable = false;
    // Not an accumulator, but the front customer was decided already. A jump,
    // not NextState: the next state is the move, which changes the front.
    queue->SetState(0);
    ASSERT_EQ(queue->CurrentController(), first);
    EXPECT_FALSE(ServingState().Interactable);

    const int before = first->GetCurrentStateIndex();
    Status(*second, level::ETaskStatus::Running);  // another object's task
    EXPECT_EQ(first->GetCurrentStateIndex(), before);
    Status(*serving, level::ETaskStatus::Running);
    EXPECT_EQ(first->GetCurrentStateIndex(), before + 1);
    // The cancel is measured against index 1, where the customer stood at PreGameplay, and not
    // against before, which was read after a frame of serving. It also takes the customer off the
    // decided list, which makes the new decision below possible.
    Status(*serving, level::ETaskStatus::Cancelled);
    EXPECT_EQ(first->GetCurrentStateIndex(), 1);
    EXPECT_THAT(camera->GetAlreadyActivateControllers(), ::testing::IsEmpty());
    queue->SetState(1);  // decided again after the cancel
    EXPECT_TRUE(ServingState().Interactable);
}

TEST_F(CameraAccumulatesQueueTest, AStartedMoveSendsTheFrontCustomerToStateZero) {
    Build();
    ChangeGameState(save::GameState::PreGameplay);
    Step();  // the queue serves from its accumulating state 1
    queue->NextState();  // into the move state 2: the first leaves, the second walks up
    ASSERT_EQ(queue->CurrentController(), second);
    // Entering the move state changes the front customer at once, but the walk begins with the
    // next frame. Without this step the index would be read before the component hears of the
    // move.
    Step();  // the moves begin
    EXPECT_EQ(second->GetCurrentStateIndex(), 0);
}

TEST_F(CameraAccumulatesQueueTest, ACustomReturnServingStateAdvancesEachCustomerOnce) {
    Build<level::CustomReturnState>();
    ChangeGameState(save::GameState::PreGameplay);
    Step();  // the queue's accumulating state has advanced the front customer itself
    ASSERT_EQ(queue->CurrentController(), first);
    // Read here instead of being written as a fixed number, because the queue has already moved
    // the customer; the checks below count from this value.
    const int served = first->GetCurrentStateIndex();
    Status(*serving, level::ETaskStatus::Running);  // only a finish counts for this state kind
    EXPECT_EQ(first->GetCurrentStateIndex(), served);
    Status(*serving, level::ETaskStatus::Finished);
    EXPECT_EQ(first->GetCurrentStateIndex(), served + 1);
    // The finish takes first off the component's list. The repeated finish below must leave it at
    // served + 1 and not carry it to served + 2.
    EXPECT_THAT(camera->GetControllers(), ::testing::ElementsAre(second));
    Status(*serving, level::ETaskStatus::Finished);  // already served
    EXPECT_EQ(first->GetCurrentStateIndex(), served + 1);

    camera->OnCurrentControllerStartMove(*second, false);  // the last customer leaving
    EXPECT_EQ(first->GetCurrentStateIndex(), served + 1);
    // The flag makes the difference: second is passed both times, but only with true does first,
    // already served and off the list, return to state 0.
    camera->OnCurrentControllerStartMove(*second, true);
    EXPECT_EQ(first->GetCurrentStateIndex(), 0);
}

TEST_F(CameraAccumulatesQueueTest, AMoveAfterEveryCustomerWasServedIsReportedAndIgnored) {
    // With a single customer one finish is enough to empty the component's list.
    Build<level::CustomReturnState>(false);
    ChangeGameState(save::GameState::PreGameplay);
    Step();
    Status(*serving, level::ETaskStatus::Finished);
    ASSERT_THAT(camera->GetControllers(), ::testing::IsEmpty());
    const int before = first->GetCurrentStateIndex();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // The queue can still announce a move when the component has nobody left to send, so the empty
    // list must be noticed before its front is taken.
    camera->OnCurrentControllerStartMove(*first, false);
    EXPECT_EQ(first->GetCurrentStateIndex(), before);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("after every customer was served"));
    // The path of the serving object belongs in the message, so that a level with several queues
    // shows which one is meant.
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("/Camera"));
}

TEST_F(CameraAccumulatesQueueTest, WithoutAQueueTheComponentReportsAndDoesNothing) {
    BuildKindsLevel();
    // Recording starts before the object exists, because the report may come as early as
    // activation or injection. The check at the end reads the first entry for the same reason.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& root = SceneObject::Create("Camera");
    root.SetActive(false);
    root.AddComponent<platform::di::ObjectContext>();
    root.AddComponent<level::InteractableInstaller>();
    auto& controller = root.AddComponent<StateController>();
    auto& state = SceneObject::Create("Camera_state0");
    state.transform().SetParent(&root.transform());
    state.AddComponent<ProbeState>();
    // Added without setting _queueController, unlike in MakeServing, so the pointer keeps its
    // default.
    root.AddComponent<CameraAccumulatesQueueComponent>();
    root.SetActive(true);
    scene->InjectGameObject(root);
    ChangeGameState(save::GameState::PreGameplay);
    // Both the game state change and a running task have to pass without a queue to act on;
    // getting to the checks below shows that they do.
    Status(controller, level::ETaskStatus::Running);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_THAT(log->entries.front().message, ::testing::HasSubstr("No queue controller"));
}

}  // namespace
}  // namespace kinds_test
