/*
 * These tests check which of two skeleton children a wait handler shows as its state starts work,
 * finishes it, gets a beat or is notified. Worker() builds a controller with one state and keeps
 * pointers to both skeletons and the handler, so a test can drive the state directly and then read
 * the handler. Frames pass only through Step(), so what is expected straight after a call must
 * happen inside that call. BuildSkeletonLevel() comes first in each test, then Worker(), then one
 * step before anything is checked.
 */
#include "level/interactables/states/handlers/SkeletonAnimationWaitInteractHandler.h"
#include "tests/level/interactables/states/handlers/SkeletonStatesFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::BaseState;
using WaitHandler = level::SkeletonAnimationWaitInteractHandler;

// Each test builds one worker, since the fields below hold only the skeletons and handler of the
// latest Worker() call.
class WaitInteractHandlerTest : public SkeletonStatesFixture {
protected:
    // A state with a looping 2 s "wait" and a 1 s "work" (looping when asked), each on its own child.
    BaseState& Worker(bool workLoops = false) {
        // The builder lambda fills waiting and working while MakeInteractable runs, so both can be
        // used as soon as Worker() returns.
        auto& controller = MakeInteractable<level::StateController>(
            "Smith", {0, 0, 0}, {[this, workLoops](SceneObject& object) -> BaseState& {
                auto& state = object.AddComponent<BaseState>();
                waiting = &Skeleton(Child(object, "waiting"), {{"wait", 2.0f}}, "wait", true);
                working = &Skeleton(Child(object, "working"), {{"work", 1.0f}}, "work", workLoops);
                auto& handler = object.AddComponent<WaitHandler>();
                handler._waitingAnimation = waiting;
                handler._interactionAnimation = working;
                return state;
            }});
        auto& state = *dynamic_cast<BaseState*>(controller.States.front());
        handler = state.GetComponent<WaitHandler>();
        return state;
    }
    // activeSelf() reads the child's own switch, whatever its parents are set to, and that switch
    // is how the handler swaps the two animations.
    bool Shows(platform::anim::SkeletonAnimation* skeleton) const { return skeleton->gameObject().activeSelf(); }

    // These pointers own nothing and stay null until Worker() has run.
    platform::anim::SkeletonAnimation* waiting = nullptr;
    platform::anim::SkeletonAnimation* working = nullptr;
    WaitHandler* handler = nullptr;
};

TEST_F(WaitInteractHandlerTest, TheWorkingAnimationShowsOnlyWhileAWorkerIsAtWork) {
    BuildSkeletonLevel();
    auto& state = Worker();
    Step(1);
    EXPECT_TRUE(Shows(waiting));
    EXPECT_FALSE(Shows(working));

    // The call goes to the state itself and not through its controller, so the test covers the
    // handler's reaction alone.
    state.OnInteractionStarted();
    Step(1);
    EXPECT_EQ(handler->GetState(), WaitHandler::EState::Interaction);
    EXPECT_FALSE(Shows(waiting));
    EXPECT_TRUE(Shows(working));

    state.OnInteractionFinished(1);
    Step(1);
    EXPECT_EQ(handler->GetState(), WaitHandler::EState::Waiting);
    EXPECT_TRUE(Shows(waiting));
    EXPECT_FALSE(Shows(working));
}

TEST_F(WaitInteractHandlerTest, ANotificationWhileWaitingPlaysOnePassOfWorkThenReturns) {
    BuildSkeletonLevel();
    auto& state = Worker();
    Step(1);
    // There is no step between the notification and the checks below, so the swap to the working
    // child has to happen within the call.
    state.NotifyStartTask();
    EXPECT_TRUE(handler->IsNotifyProcess());
    EXPECT_TRUE(Shows(working));
    EXPECT_FALSE(Shows(waiting));
    // The pass lasts as long as the 1 s "work" clip: it still shows after 50 frames and is over by
    // 65.
    Step(50);
    EXPECT_TRUE(Shows(working));
    Step(15);
    EXPECT_FALSE(handler->IsNotifyProcess());
    EXPECT_TRUE(Shows(waiting));
    EXPECT_FALSE(Shows(working));
    // A rebuilt working animation stands on its first frame for the next pass.
    EXPECT_LT(Track0(*working)->trackTime(), 0.1f);
}

TEST_F(WaitInteractHandlerTest, WorkStartedDuringANotificationKeepsTheWorkingAnimationAfterIt) {
    BuildSkeletonLevel();
    auto& state = Worker();
    Step(1);
    state.NotifyStartTask();
    Step(10);
    // Work begins 10 frames into the notification, while its pass is still playing.
    state.OnInteractionStarted();
    Step(10);
    // The handler's state and its notification flag are separate: it is already in Interaction
    // while the notification pass runs on.
    EXPECT_EQ(handler->GetState(), WaitHandler::EState::Interaction);
    EXPECT_TRUE(handler->IsNotifyProcess());
    // That makes 70 frames since the notification, more than the 65 that end a pass in the test
    // before. The pass ends, but the working child must stay because work goes on.
    Step(50);
    EXPECT_FALSE(handler->IsNotifyProcess());
    EXPECT_TRUE(Shows(working));
    EXPECT_FALSE(Shows(waiting));
    // A notification during work does nothing.
    state.NotifyStartTask();
    EXPECT_FALSE(handler->IsNotifyProcess());
}

// A notification ends when the working clip ends, which a looping clip never does. The handler
// therefore refuses it, logs the reason and leaves the waiting child up, while ordinary work may
// still show the looping clip.
TEST_F(WaitInteractHandlerTest, ALoopingWorkingAnimationCannotStartANotificationThatWouldNeverEnd) {
    BuildSkeletonLevel();
    auto& state = Worker(/*workLoops=*/true);
    Step(1);
    state.NotifyStartTask();
    EXPECT_FALSE(handler->IsNotifyProcess());
    EXPECT_TRUE(Shows(waiting));
    EXPECT_TRUE(Logged("Interact animation Loop MUST be FALSE"));
    state.OnInteractionStarted();
    Step(1);
    EXPECT_TRUE(Shows(working));
}

TEST_F(WaitInteractHandlerTest, AWorkBeatRestartsTheWorkingAnimationAndClearsItsLoop) {
    BuildSkeletonLevel();
    auto& state = Worker(/*workLoops=*/true);
    Step(1);
    state.OnInteractionStarted();
    Step(30);
    // The clip has to be well past its start, or the jump back to 0.001 below would prove nothing.
    ASSERT_GT(Track0(*working)->trackTime(), 0.4f);
    state.OnInteractionProcessed("hit");
    // The beat puts the track at 0.001 s, just after the start and not at zero, and does so within
    // the call.
    EXPECT_FLOAT_EQ(Track0(*working)->trackTime(), 0.001f);
    EXPECT_FALSE(Track0(*working)->loop());
    EXPECT_TRUE(Logged("Interact animation Loop MUST be FALSE"));
}

TEST_F(WaitInteractHandlerTest, WithNotificationJumpsOffTheStateJumpsByTween) {
    BuildSkeletonLevel();
    auto& state = Worker();
    // With this flag off a notification leaves the animations alone and moves the state's object
    // instead, so the test looks for a rise in y of more than 0.1 within 6 frames.
    handler->_allowNotifyJump = false;
    Step(1);
    const float y = state.transform().position().y;
    state.NotifyStartTask();
    EXPECT_FALSE(handler->IsNotifyProcess());
    Step(6);
    EXPECT_GT(state.transform().position().y, y + 0.1f);
}

}  // namespace
}  // namespace states_test
