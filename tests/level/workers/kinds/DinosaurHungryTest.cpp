/*
 * Takes a hungry dinosaur through its cycle: it waits hungry and busy, is fed and becomes free,
 * works, walks home and is hungry again. Hunger depends on there being a target of its type, so
 * most tests announce the target before they make the dinosaur. Feeding goes through the view,
 * tasks go through the facade, and the fixture records the free, busy and bonus signals from the
 * bus so that their order and number can be checked. The remaining tests break the cycle by
 * cancelling, by losing the target, with a second worker or by sending the dinosaur elsewhere.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "core/runtime/Exceptions.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/kinds/dinosaur/DinosaurHungryController.h"
#include "level/workers/kinds/dinosaur/DinosaurHungryView.h"
#include "meta/economy/BonusSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EWorkerState;
using level::EWorkerType;
using ::testing::ElementsAre;

// Home at waypoint 0, a target of the hungry dinosaur's type at 4.
class DinosaurHungryTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(5);
        home = &Place<Home>(0, "home");
        home->type = EWorkerType::DinosaurHungry;
        target = &Place<Target>(4, "bush");
        target->balance->InteractionTime = 0.5f;
        // The type has to be the dinosaur's own, or the target would not count when hunger is
        // decided.
        target->balance->WorkerType = EWorkerType::DinosaurHungry;
        auto& bus = container.Bus();
        bus.DeclareSignal<level::InteractableCreatedSignal>();
        bus.DeclareSignal<level::InteractableDestroyedSignal>();
        bus.DeclareSignal<level::DroppableTargetCreatedSignal>();
        bus.DeclareSignal<meta::UpdateBonusSignal>();
        container.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle();
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        // The handlers write into this fixture, and their tokens are kept in a member. The state
        // signals are recorded for the whole level and not per dinosaur, so a test that checks
        // their order uses one dinosaur.
        tokens.push_back(bus.Subscribe<meta::UpdateBonusSignal>([this](const meta::UpdateBonusSignal&) { ++bonusUpdates; }));
        tokens.push_back(bus.Subscribe<level::WorkerFreeSignal>([this](const level::WorkerFreeSignal&) { states.push_back("free"); }));
        tokens.push_back(bus.Subscribe<level::WorkerBusySignal>([this](const level::WorkerBusySignal&) { states.push_back("busy"); }));
    }
    void Announce(level::IInteractableTarget& t) { container.Bus().Fire(level::InteractableCreatedSignal{&t}); }

    // Starts inside the home at waypoint 0, four units from the target.
    level::WorkerFacade& MakeHungry() {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Dino",
            "components": [{"type": "ObjectContext"}, {"type": "DinosaurHungryInstaller", "Speed": 4, "GoHomeTimeout": 0.5},
                           {"type": "WorkerFacade", "workerType": "DinosaurHungry"}],
            "children": [{"name": "view", "components": [{"type": "DinosaurHungryView"}], "children": [
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                      "dino");
        auto& worker = *container.InstantiatePrefab(made, nullptr, home->transform().position())
                            .GetComponent<level::WorkerFacade>();
        home->WorkerEnter(worker);
        return worker;
    }
    // The cast to a reference throws if the prefab was built with another view; Controller does
    // the same for the controller.
    level::DinosaurHungryView& View(level::WorkerFacade& worker) {
        return dynamic_cast<level::DinosaurHungryView&>(*worker.GetWorkerView());
    }
    level::DinosaurHungryController& Controller(level::WorkerFacade& worker) {
        return dynamic_cast<level::DinosaurHungryController&>(*worker.GetWorkerController());
    }
    // Feeds and lets the 0.2 s food wait run out.
    void Feed(level::WorkerFacade& worker) {
        View(worker).Feed();
        // 0.3 s leaves a margin over the wait, so the dinosaur is free when this returns.
        StepSeconds(0.3f);
    }

    Home* home = nullptr;
    Target* target = nullptr;
    int bonusUpdates = 0;
    std::vector<std::string> states;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(DinosaurHungryTest, HungryBeforeItsFirstTaskAndAgainAfterEachPieceOfWork) {
    Announce(*target);
    level::WorkerFacade& dino = MakeHungry();
    StepSeconds(0.5f);
    EXPECT_TRUE(View(dino).IsHungry());
    EXPECT_FALSE(dino.GetWorkerView()->GetVisibility());
    // Hunger counts as being busy, although no task is running.
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Busy);
    // Getting hungry sends one bonus update, not one per frame.
    EXPECT_EQ(bonusUpdates, 1);

    Feed(dino);
    EXPECT_TRUE(dino.GetWorkerView()->GetVisibility());
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(dino.IsContainsResources());

    // Drops what creation and feeding have recorded, so that the list below holds nothing but the
    // signals of this task.
    states.clear();
    dino.RunTask(TaskFor(*target, dino));
    // Stops in the frame in which the work is finished, before the walk home has got far. The
    // limit of 300 frames ends the loop if the target is never reached.
    for (int i = 0; i < 300 && target->log.size() < 2; ++i) Step();
    ASSERT_THAT(target->log, ElementsAre("started", "finished 1"));
    StepSeconds(0.1f);
    // Free, then at once busy again for the way home.
    EXPECT_THAT(states, ElementsAre("busy", "free", "busy"));
    // Time for the way home, at the end of which hunger sets in again.
    StepSeconds(2.0f);
    EXPECT_TRUE(View(dino).IsHungry());
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Busy);
    Feed(dino);
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Free);
}

TEST_F(DinosaurHungryTest, WithoutTargetsOfItsTypeItIsNeverHungryAndStaysHidden) {
    level::WorkerFacade& dino = MakeHungry();
    StepSeconds(1.0f);
    // No target was announced here, so there is nothing to get hungry for: the dinosaur counts as
    // fed and is free without a call to Feed.
    EXPECT_FALSE(View(dino).IsHungry());
    EXPECT_TRUE(View(dino).IsAllFeed());
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(dino.GetWorkerView()->GetVisibility());
    // Even when asked for directly, hunger must not send a bonus update while there is no target.
    View(dino).Hungry();
    EXPECT_EQ(bonusUpdates, 0);
}

TEST_F(DinosaurHungryTest, ACancelledTaskAndALostLastTargetLeaveItFed) {
    Announce(*target);
    level::WorkerFacade& dino = MakeHungry();
    StepSeconds(0.5f);
    Feed(dino);
    EXPECT_FALSE(Controller(dino).IsInteraction());

    dino.RunTask(TaskFor(*target, dino));
    // Long enough to set out but not to cover the four units, so the task is cancelled before any
    // work is done. Without work there is no new hunger on reaching home.
    StepSeconds(0.2f);
    dino.CancelTask();  // and home
    StepSeconds(2.0f);
    EXPECT_FALSE(View(dino).IsHungry());
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Free);

    // The last target goes while the dinosaur works at it.
    dino.RunTask(TaskFor(*target, dino));
    // Leaves the loop at the first log entry, "started", so the target is lost within its half
    // second of work.
    for (int i = 0; i < 300 && target->log.empty(); ++i) Step();
    // Only the loss is announced: the target object itself stays in the level, so the pointer in
    // the signal and in the running task remains good.
    container.Bus().Fire(level::InteractableDestroyedSignal{target});
    StepSeconds(3.0f);
    // The work may end, but with no target left the dinosaur stays fed, visible and free instead
    // of getting hungry at home.
    EXPECT_TRUE(View(dino).IsAllFeed());
    EXPECT_FALSE(View(dino).IsHungry());
    EXPECT_TRUE(dino.GetWorkerView()->GetVisibility());
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Free);
}

TEST_F(DinosaurHungryTest, ASecondDinosaurGetsHungryAfterHelping) {
    Announce(*target);
    // Set before TaskFor, so the task is created for a target that wants two workers.
    target->workers = 2;
    level::WorkerFacade& lead = MakeHungry();
    level::WorkerFacade& helper = MakeHungry();
    StepSeconds(0.5f);
    Feed(lead);
    Feed(helper);
    auto task = TaskFor(*target, lead);
    // The helper joins before either dinosaur runs the task, and both then run the same task
    // object.
    task->AssignWorker(helper);
    lead.RunTask(task);
    helper.RunTask(task);
    StepSeconds(4.0f);
    // Two workers still make one piece of work: a single start and a single finish. Both get
    // hungry from it, not just the one the task was made for.
    EXPECT_THAT(target->log, ElementsAre("started", "finished 1"));
    EXPECT_TRUE(View(lead).IsHungry());
    EXPECT_TRUE(View(helper).IsHungry());
}

TEST_F(DinosaurHungryTest, SentToASpawnPointItWalksHomeAndDragIsRefused) {
    Announce(*target);
    level::WorkerFacade& dino = MakeHungry();
    StepSeconds(0.5f);
    Feed(dino);
    dino.RunTask(TaskFor(*target, dino));
    StepSeconds(0.4f);
    dino.CancelTask();
    // The point passed in is the far end of the row at 4, yet the position below 0.3 afterwards
    // shows that the dinosaur went home instead.
    EXPECT_NO_THROW(dino.GoToSpawnPoint(points[4]->transform().position()));
    StepSeconds(2.0f);
    EXPECT_LT(dino.transform().position().x, 0.3f);
    // The cancelled task did no work, so it arrives home free and not hungry.
    EXPECT_EQ(dino.GetWorkerState(), EWorkerState::Free);
    // This controller does not support dragging: the call throws instead of moving the dinosaur,
    // so callers must not offer it.
    EXPECT_THROW(dino.GetWorkerController()->DragAndDrop(points[2]->transform().position()),
                 core::NotImplementedException);
}

}  // namespace
}  // namespace worker_test
