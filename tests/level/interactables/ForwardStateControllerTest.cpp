/*
 * Checks how an object's chain of states moves on when work at it finishes, and what happens once
 * the chain runs out. A test builds the level first, then a controller from a list of state makers
 * whose order gives the state indexes. It drives the controller by direct calls, without tasks or
 * workers, and reads back the index, the layer or the answers to its queries. Removal shows only
 * after a frame, so those tests keep an ObjectRef and step before they expect null. The last test
 * turns to the actor controller and its choice of animation.
 */
#include "level/interactables/forward/ActorStateController.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/accumulation/AccumulateExecutor.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::ForwardStateController;

class ForwardStateControllerTest : public InteractableFixture {
protected:
    using Maker = std::function<level::BaseState&(SceneObject&)>;
    // The state machine is added to the root in the setup callback, and the removal test later
    // reads its recorded events from there.
    ForwardStateController& Make(std::vector<Maker> states, bool downLayer = true) {
        return MakeInteractable<ForwardStateController>(
            "Bush", {0, 0, 0}, std::move(states), [downLayer](ForwardStateController& c, SceneObject& root) {
                c.LastStateOnDownLayer = downLayer;
                AddFsm(root);
            });
    }
    static Maker NotInteractable() {
        return State<ProbeState>([](ProbeState& s) { s.Interactable = false; });
    }
};

// With two states the first finish moves from 0 to 1. The second finds no next state, so the
// object is sent its final event and then removed.
TEST_F(ForwardStateControllerTest, FinishedWorkStepsAndTheLastOneRemovesTheObject) {
    BuildLevel();
    auto& c = Make({State<ProbeState>(), State<ProbeState>()});
    c.OnInteractionFinished(1);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    platform::engine::ObjectRef<SceneObject> object = &c.gameObject();
    c.OnInteractionFinished(1);
    // Events are read before the step: after it the object is gone, and neither c nor its
    // components may be touched.
    const auto events = Events(*c.GetComponent<platform::fsm::StateMachineComponent>());
    EXPECT_EQ(events.back(), "ON_RESOURCE_TASK_FINISHED");
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

// Two finishes are fewer than the RepeatCount of 3, so the index stays 0. Had the controller
// stepped as well, the first finish would already have moved it to 1.
TEST_F(ForwardStateControllerTest, StatesThatStepThemselvesAreNotStepped) {
    BuildLevel();
    auto& repeat = Make({State<level::RepeatState>([](level::RepeatState& s) { s.RepeatCount = 3; }), State<ProbeState>()});
    repeat.OnInteractionFinished(1);
    repeat.OnInteractionFinished(1);
    EXPECT_EQ(repeat.GetCurrentStateIndex(), 0);

    // A custom-return state is stepped past only when it is the last state.
    auto& middle = Make({State<ProbeState>(), State<level::CustomReturnState>(), State<ProbeState>()});
    middle.OnInteractionFinished(1);  // into the custom-return state: no step after it
    EXPECT_EQ(middle.GetCurrentStateIndex(), 1);
    auto& last = Make({State<ProbeState>(), State<level::CustomReturnState>()});
    last.SetState(1);
    platform::engine::ObjectRef<SceneObject> object = &last.gameObject();
    last.OnInteractionFinished(1);
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

// Both objects start on the same layer, so the start value read from one serves to check the
// other. The drop is exactly one layer.
TEST_F(ForwardStateControllerTest, ReachingTheLastStateLowersTheLayerOnlyWhenAsked) {
    BuildLevel();
    auto& lowered = Make({State<ProbeState>(), State<ProbeState>()}, true);
    auto& kept = Make({State<ProbeState>(), State<ProbeState>()}, false);
    const auto start = lowered.Layer;
    lowered.NextState();
    kept.NextState();
    EXPECT_EQ(static_cast<int>(lowered.Layer), static_cast<int>(start) - 1);
    EXPECT_EQ(kept.Layer, start);
}

// A chain that can be worked throughout runs past its end and the object goes. A blocked state
// holds the chain at its own index, 1 in both cases, even when another state follows it.
TEST_F(ForwardStateControllerTest, ToEndStateStopsAtAStateThatIsNotInteractable) {
    BuildLevel();
    auto& all = Make({State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
    platform::engine::ObjectRef<SceneObject> removed = &all.gameObject();
    all.ToEndState();
    Step();
    EXPECT_EQ(removed.Get(), nullptr);

    auto& blockedEnd = Make({State<ProbeState>(), NotInteractable()});
    blockedEnd.ToEndState();
    EXPECT_EQ(blockedEnd.GetCurrentStateIndex(), 1);
    auto& blockedMiddle = Make({State<ProbeState>(), NotInteractable(), State<ProbeState>()});
    blockedMiddle.ToEndState();
    Step();
    EXPECT_EQ(blockedMiddle.GetCurrentStateIndex(), 1);
    EXPECT_NE(blockedEnd.GetGameObject(), nullptr);
}

// The path opens if the next state is not attached, or if the current state is the last and the
// object will go. An attached last state that is not interactable stays for good, so the path
// never opens.
TEST_F(ForwardStateControllerTest, PathQueriesLookAtTheNextAndTheLastState) {
    BuildLevel();
    auto unattached = [](ProbeState& s) { s.PathSettings.Attached = false; };
    auto& opens = Make({State<ProbeState>(), State<ProbeState>(unattached)});
    EXPECT_TRUE(opens.IsPathWillUnblocked());
    auto& stays = Make({State<ProbeState>(), State<ProbeState>()});
    EXPECT_FALSE(stays.IsPathWillUnblocked());
    stays.NextState();
    EXPECT_TRUE(stays.IsPathWillUnblocked());  // the last state: the object will go
    EXPECT_TRUE(stays.IsPathWillBeUnlockedDuringGameplay());
    auto& forever = Make({State<ProbeState>(), NotInteractable()});
    EXPECT_FALSE(forever.IsPathWillBeUnlockedDuringGameplay());
}

TEST_F(ForwardStateControllerTest, GoalsCountOnlyWhenNothingCanBeDoneAtTheObject) {
    BuildLevel();
    auto& c = Make({State<ProbeState>(), NotInteractable()});
    EXPECT_FALSE(c.IsCountGoals());
    c.NextState();
    EXPECT_TRUE(c.IsCountGoals());
}

TEST_F(ForwardStateControllerTest, ActorAnimatesOnlyTheFirstResourceWhenBothArrive) {
    BuildLevel();
    auto& actor = MakeInteractable<level::ActorStateController>(
        "Customer", {0, 0, 0}, {State<ProbeState>()}, [](level::ActorStateController& a, SceneObject&) {
            a.FirstResource = level::EResourceType::Wood;
            a.FirstResourceAnim = "eat";
            a.SecondResource = level::EResourceType::Food;
            a.SecondResourceAnim = "drink";
            a.DressUpAnimationName = "dress";
            a.SecondWithFirstResourceAnim = "second_after_first";
        });
    EXPECT_EQ(actor.GetCurrentAnimation(), "dress");
    // The expected value is the float 0.6 widened to double. Writing 0.6 without the suffix would
    // differ by more than this comparison allows.
    EXPECT_DOUBLE_EQ(actor.ActorSpeedMultiplier, 0.6f);
    level::AccumulateExecutor executor;
    // Food comes first in the list although Wood is FirstResource, so the outcome cannot come from
    // the list order.
    const level::ResourceStacks both{level::ResourceStack(1, level::EResourceType::Food),
                                     level::ResourceStack(1, level::EResourceType::Wood)};
    actor.TryAnimate(both, executor);  // needs nothing: no animation
    EXPECT_FALSE(actor.HaveFirstResource());
    executor.SetResources(both);
    actor.TryAnimate(both, executor);
    EXPECT_TRUE(actor.HaveFirstResource());
    EXPECT_FALSE(actor.HaveSecondResource());
    EXPECT_EQ(actor.GetCurrentAnimation(), "second_after_first");
}

}  // namespace
}  // namespace interactables_test
