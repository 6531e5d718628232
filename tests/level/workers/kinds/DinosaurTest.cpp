/*
 * Drives one dinosaur worker through its prefab, installer and controllers on a row of five
 * waypoints, and reads back what it did. The fixture lays the row, places a home and a target,
 * builds the level, then spawns the worker and enters it into the home. Tests hand it a task or
 * call its animation controller directly, step frames by hand, and compare three records: the
 * target's log, the signals gathered from the bus, and the parameters of one animator. Time passes
 * only when a test steps, so every wait has an upper limit in seconds.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/kinds/dinosaur/DinosaurAnimationController.h"
#include "level/workers/kinds/dinosaur/DinosaurController.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/worker/WorkerModel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EAIAnimationState;
using level::EWorkerState;
using ::testing::ElementsAre;

// Home at waypoint 0 with its stand one step to the right of it, target at 4.
class DinosaurTest : public WorkerFixture {
protected:
    // Subscribing comes last, after the worker has entered its home, so signals holds only what is
    // fired once a test is running.
    void SetUp() override {
        Line(5);
        home = &Place<Home>(0, "home");
        home->type = level::EWorkerType::Dinosaur;
        target = &Place<Target>(4, "tree");
        // One second of work: the first test allows 1.5 seconds between seeing the working
        // animation and the finish entry in the log.
        target->balance->InteractionTime = 1.0f;
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        dino = &MakeDinosaur(home->transform().position());
        home->WorkerEnter(*dino);
        auto& bus = container.Bus();
        tokens.push_back(bus.Subscribe<level::WorkerMovingToHomeSignal>(
            [this](const level::WorkerMovingToHomeSignal&) { signals.push_back("moving home"); }));
        tokens.push_back(bus.Subscribe<level::WorkerMovedToHomeSignal>(
            [this](const level::WorkerMovedToHomeSignal&) { signals.push_back("moved home"); }));
        tokens.push_back(
            bus.Subscribe<level::WorkerFreeSignal>([this](const level::WorkerFreeSignal&) { signals.push_back("free"); }));
    }

    // Spawns a worker at the position without entering it into a home; the caller does that when
    // the test needs it. The prefab text names no animator controller, so one is built here and
    // handed to the animators of all three views, since the tests read and write its parameters.
    level::WorkerFacade& MakeDinosaur(Vector3 position) {
        auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Dino",
            "components": [{"type": "ObjectContext"}, {"type": "DinosaurInstaller", "Speed": 2, "GoHomeTimeout": 0.5},
                           {"type": "WorkerFacade", "workerType": "Dinosaur"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}], "children": [
                {"name": "up_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                      "dino");
        SceneObject& object = container.InstantiatePrefab(made, nullptr, position);
        auto controller = std::make_shared<platform::engine::AnimatorController>();
        for (const char* name : {"speed", "action_idx", "move_type"}) controller->parameters.push_back({name});
        // These two are read with GetBool, so they need the Bool type; the three names above keep
        // the parameter's default type.
        for (const char* name : {"action", "dancing"}) {
            controller->parameters.push_back({name, platform::engine::AnimatorControllerParameterType::Bool});
        }
        for (auto* animator : object.GetComponentsInChildren<platform::engine::Animator>(true)) {
            animator->SetRuntimeAnimatorController(controller);
        }
        return *object.GetComponent<level::WorkerFacade>();
    }
    // Checks before each step and once more after the loop. A condition that already holds costs
    // no frame, and one that turns true on the very last step still counts.
    template <class Condition>
    bool StepUntil(Condition condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDefaultDt) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // The cast is to a reference, so a worker with another kind of animation controller throws
    // std::bad_cast instead of yielding null.
    level::DinosaurAnimationController& Animation(level::WorkerFacade& worker) {
        return dynamic_cast<level::DinosaurAnimationController&>(worker.GetAnimationController());
    }
    // Yields a single animator of the three in the prefab, so assertions made through it speak for
    // that view alone.
    platform::engine::Animator& AnimatorOf(level::WorkerFacade& worker) {
        return *worker.gameObject().GetComponentInChildren<platform::engine::Animator>(true);
    }
    level::eDirection Facing(level::WorkerFacade& worker) {
        return dynamic_cast<level::WorkerView&>(worker.GetViewController()).GetDirection();
    }

    Home* home = nullptr;
    Target* target = nullptr;
    level::WorkerFacade* dino = nullptr;
    std::vector<std::string> signals;
    // Declared after signals and therefore destroyed before it: the vector the callbacks write to
    // outlives the tokens.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(DinosaurTest, WorksThenWalksToItsStandAndEntersItsHome) {
    EXPECT_NE(dynamic_cast<level::DinosaurController*>(dino->GetWorkerController()), nullptr);
    EXPECT_EQ(dino->GetWorkerModel()->GetWorkerType(), level::EWorkerType::Dinosaur);
    EXPECT_EQ(dino->GetCollider(), nullptr);
    auto task = TaskFor(*target, *dino);
    dino->RunTask(task);
    // An assert rather than an expect, because the timing of the following waits counts from the
    // moment work begins.
    ASSERT_TRUE(StepUntil([&] { return Animation(*dino).GetState() == EAIAnimationState::Working; }, 3.0f));
    EXPECT_TRUE(AnimatorOf(*dino).GetBool("action"));
    ASSERT_TRUE(StepUntil([&] { return target->log.size() == 2; }, 1.5f));
    EXPECT_THAT(target->log, ElementsAre("started", "finished 1"));
    // The finish entry is already in the log here; the worker's state is read one frame later.
    Step();
    // Free as soon as the work is done, then the short way home.
    EXPECT_EQ(dino->GetWorkerState(), EWorkerState::Free);
    StepSeconds(3.0f);
    EXPECT_THAT(signals, ElementsAre("free", "moving home", "moved home"));
    EXPECT_EQ(dino->GetWorkerState(), EWorkerState::InBuilding);
    // The walk to the stand leaves out the last waypoint.
    EXPECT_LT(dino->transform().position().x, 1.5f);
}

// This second dinosaur never passes through WorkerEnter. A home for its type is registered, yet it
// counts as homeless, so belonging comes from entering and not from the type.
TEST_F(DinosaurTest, WithoutAHomeItStaysWhereItIsAndLogs) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    level::WorkerFacade& homeless = MakeDinosaur(points[2]->transform().position());
    homeless.GetWorkerController()->GoHomeTask(0.0f);
    StepSeconds(2.0f);
    EXPECT_NEAR(homeless.transform().position().x, 2.0f, 1e-4f);
    // The subscriptions cover the whole bus, so an empty list also shows that the first dinosaur
    // stayed idle.
    EXPECT_TRUE(signals.empty());
    bool logged = false;
    for (const auto& entry : log->entries) logged = logged || entry.message.find("No home building") != std::string::npos;
    EXPECT_TRUE(logged);
}

// With a price of one wood the target must still log the same two entries as in the free case; the
// eight seconds leave time for the extra trip.
TEST_F(DinosaurTest, FetchingTheCostFromHomeUsesTheStepsTheInstallerBinds) {
    target->balance->Cost = {level::ResourceStack(1, level::EResourceType::Wood)};
    auto task = TaskFor(*target, *dino);
    dino->RunTask(task);
    StepSeconds(8.0f);
    EXPECT_THAT(target->log, ElementsAre("started", "finished 1"));
}

TEST_F(DinosaurTest, AnimationStatesWriteOnceAndFacingHasNoStraightUp) {
    auto& animation = Animation(*dino);
    auto& animator = AnimatorOf(*dino);
    animation.SetState(EAIAnimationState::Moving, false);
    EXPECT_EQ(animator.GetFloat("speed"), 1.0f);
    // A marker value written behind the controller's back. Setting the same state again must leave
    // the 7 in place, which shows that no second write took place.
    animator.SetFloat("speed", 7.0f);
    animation.SetState(EAIAnimationState::Moving, true);  // the force flag changes nothing
    EXPECT_EQ(animator.GetFloat("speed"), 7.0f);

    struct Case {
        float x, y;
        level::eDirection facing;
    };
    // The sign of x picks the side. A positive y gives a top facing only together with a sideways
    // part: (1, 1) is TopRight, but (0, 1) falls back to BottomRight. A y of zero counts as down,
    // so (-1, 0) is BottomLeft.
    for (Case c : {Case{0, 1, level::eDirection::BottomRight}, Case{0, 0, level::eDirection::BottomRight},
                   Case{1, 1, level::eDirection::TopRight}, Case{-1, 1, level::eDirection::TopLeft},
                   Case{-1, 0, level::eDirection::BottomLeft}, Case{1, -1, level::eDirection::BottomRight}}) {
        animation.SetDirection(c.x, c.y);
        EXPECT_EQ(Facing(*dino), c.facing) << c.x << "," << c.y;
    }
    // Entering a new state does write: the marker 7 drops to 0, and the worker turns to Bottom, a
    // facing that none of the directions above produced.
    animation.SetState(EAIAnimationState::Dancing, false);
    EXPECT_TRUE(animator.GetBool("dancing"));
    EXPECT_EQ(animator.GetFloat("speed"), 0.0f);
    EXPECT_EQ(Facing(*dino), level::eDirection::Bottom);
}

TEST_F(DinosaurTest, PauseFreezesTheAnimatorsAndResumeUsesTheRecordedMultiplier) {
    auto& animator = AnimatorOf(*dino);
    auto& pause = container.Resolve<app::GamePauseManager>();
    // Set on the animator directly, past the controller, so the controller's multiplier is still
    // 1. Resuming therefore gives 1 and not the 3 from before the pause.
    animator.SetSpeed(3.0f);
    pause.SetGamePaused(true);
    EXPECT_EQ(animator.speed(), 0.0f);
    pause.SetGamePaused(false);
    EXPECT_EQ(animator.speed(), 1.0f);
    Animation(*dino).SetSpeedMultiplier(0.5f);
    pause.SetGamePaused(true);
    pause.SetGamePaused(false);
    EXPECT_EQ(animator.speed(), 0.5f);
    // The multiplier is still 0.5, so an ignored pause shows as 0.5 where an obeyed one would show
    // 0.
    Animation(*dino).SetIgnorePause(true);
    pause.SetGamePaused(true);
    EXPECT_EQ(animator.speed(), 0.5f);
}

// The task is made for the first dinosaur, which leads; the second is only assigned to it. Both
// are assigned before either runs, and the target logs a single start for the two of them.
TEST_F(DinosaurTest, WorkEventsReachTheTargetOnlyFromTheLeadingWorker) {
    target->workers = 2;
    level::WorkerFacade& second = MakeDinosaur(home->transform().position());
    home->WorkerEnter(second);
    auto task = TaskFor(*target, *dino);
    task->AssignWorker(second);
    dino->RunTask(task);
    second.RunTask(task);
    // Both must be working before the events are fired, otherwise the silence after the second
    // worker's event would prove nothing about who leads.
    ASSERT_TRUE(StepUntil([&] {
        return Animation(second).GetState() == EAIAnimationState::Working &&
               Animation(*dino).GetState() == EAIAnimationState::Working;
    }, 3.0f));
    // Calls the listener directly, in place of an event coming from a playing animation.
    auto fire = [](level::WorkerFacade& worker, const char* name) {
        worker.gameObject().GetComponentInChildren<level::WorkerAnimatorEventListener>(true)->OnAnimatorEvent(name);
    };
    // Different names tell the two events apart in the log: "chop" leaves no entry, "hit" does.
    fire(second, "chop");
    fire(*dino, "hit");
    EXPECT_THAT(target->log, ElementsAre("started", "processed hit"));
}

}  // namespace
}  // namespace worker_test
