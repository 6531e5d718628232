/*
 * Checks a controller that changes its state on a timer and one that moves on when resources
 * arrive, by stepping frames and reading the state index. The timer tests build their controller
 * through Random, which sets a one-second timeout, then change the game state to release or hold
 * the countdown and count frames against it. Settings go in through the configure callback because
 * the starting state is already chosen at creation. Draws come from a seeded global generator held
 * by the fixture, so results repeat. The ladder test puts resources in stock instead and looks for
 * a single move.
 */
#include "level/interactables/components/controllers/LadderPlaceStateController.h"
#include "level/interactables/components/controllers/RandomStateController.h"
#include "level/tasks/tasks/Task.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::RandomStateController;
using level::ResourceStack;

constexpr float kFrame = 1.0f / 60.0f;

class RandomStateControllerTest : public KindsFixture {
protected:
    // The timeout is set before `configure` runs, so a test may replace it there. The state
    // objects are already children of the root by then, which lets the callback look them up with
    // Child.
    RandomStateController& Random(int states, const std::function<void(RandomStateController&, SceneObject&)>& configure) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<RandomStateController>("Random", {0, 0, 0}, makers,
                                                       [configure](RandomStateController& c, SceneObject& root) {
                                                           c.Timeout = 1.0f;
                                                           if (configure) configure(c, root);
                                                       });
    }
    // Uses the state's index as the child index, which holds because the state objects come first
    // under the root, in the order of their makers.
    static level::BaseState* Child(SceneObject& root, int i) {
        return root.transform().GetChild(i).gameObject().GetComponent<level::BaseState>();
    }
    // The state index after each of `switches` timeouts of play.
    std::vector<int> Run(RandomStateController& c, int switches) {
        std::vector<int> seen;
        for (int i = 0; i < switches; ++i) {
            // 61 frames last about 1.017 s, one frame past the one-second timeout, so rounding in
            // the summed frame times cannot leave the countdown just short. It is also well under
            // two timeouts, so one pass sees one switch.
            Step(61, kFrame);
            seen.push_back(c.GetCurrentStateIndex());
        }
        return seen;
    }
    // The task is not handed to a task manager. Tests put it in a signal themselves, so a hold or
    // a release comes from that signal alone.
    std::shared_ptr<level::Task> TaskFor(level::ITaskTarget& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }

    // Being a fixture member, it sets the seed before a test body creates a controller and causes
    // the first draw.
    platform::random::ScopedGlobalRandom seeded{7};
};

TEST_F(RandomStateControllerTest, SteppingModeFollowsTheStatesInOrderSkippingIgnoredOnesAndWrapping) {
    BuildKindsLevel();
    // Written straight to the field before the controller exists, so that it is created outside
    // Gameplay.
    gameState.state = save::GameState::PreGameplay;
    auto& c = Random(4, [](RandomStateController& c, SceneObject& root) {
        c.SelectStateByRandom = false;
        c.IgnoreStates = {Child(root, 2)};
    });
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);  // the first step is drawn before the states are entered
    ChangeGameState(save::GameState::Gameplay);
    // After 1 comes 2, which is ignored, so the first switch lands on 3. The next wraps to 0, then
    // 1, then passes over 2 to 3 again.
    EXPECT_THAT(Run(c, 4), ::testing::ElementsAre(3, 0, 1, 3));
}

TEST_F(RandomStateControllerTest, TwoStatesDrawZeroAndFallBackToSteppingAfterFiveRejectedDraws) {
    BuildKindsLevel();
    auto& c = Random(2, {});
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(c.IsPaused());  // created during Gameplay: held until a task ends or Gameplay begins again
    // Two seconds, twice the timeout, pass without a switch because the controller is still
    // paused.
    Step(120, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    ChangeGameState(save::GameState::PreGameplay);
    ChangeGameState(save::GameState::Gameplay);
    // Selection is random here, yet the order is certain: with two states, a switch away from the
    // current one can only reach the other.
    EXPECT_THAT(Run(c, 3), ::testing::ElementsAre(1, 0, 1));
}

TEST_F(RandomStateControllerTest, TasksAndLeavingPlayHoldTheCountdownWhichKeepsItsTime) {
    BuildKindsLevel();
    auto& c = Random(3, {});
    ChangeGameState(save::GameState::Gameplay);
    // Uses up half of the one-second timeout, which leaves the 0.5 s read back below.
    Step(30, kFrame);
    const int before = c.GetCurrentStateIndex();
    auto task = TaskFor(c);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    Step(120, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), before);
    EXPECT_NEAR(c.GetTime(), 0.5f, 1e-3f);

    // Another object's task changes nothing.
    auto& other = Random(2, {});
    // The release is matched by the task's target, so removing a task aimed at the other
    // controller leaves this one held.
    LevelBus().Fire(level::TaskRemovedSignal{TaskFor(other)});
    Step(60, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), before);

    // No frame runs between this removal and the change to Victory, so the countdown still has 0.5
    // s left when play stops, and from then on the game state holds it instead of the task.
    LevelBus().Fire(level::TaskRemovedSignal{task});
    ChangeGameState(save::GameState::Victory);
    Step(60, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), before);
    ChangeGameState(save::GameState::Gameplay);
    // 31 frames are about 0.517 s: enough for the 0.5 s that was left, too short for a countdown
    // begun again from one second.
    Step(31, kFrame);
    EXPECT_NE(c.GetCurrentStateIndex(), before);
    EXPECT_FLOAT_EQ(c.Timeout, c.GetTime());
}

TEST_F(RandomStateControllerTest, NothingToChooseKeepsTheStateAndWarnsInsteadOfHanging) {
    BuildKindsLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // State 0 is current and state 1 is ignored, so the timeout finds no candidate. A search that
    // looped until it found one would not return.
    auto& c = Random(2, [](RandomStateController& c, SceneObject& root) { c.IgnoreStates = {Child(root, 1)}; });
    ChangeGameState(save::GameState::PreGameplay);
    ChangeGameState(save::GameState::Gameplay);
    Step(61, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("No state to switch to from state 0"));
    EXPECT_THAT(log->entries.back().message, ::testing::HasSubstr("/Random"));
}

TEST_F(RandomStateControllerTest, SwitchWaitsForTheSwitchAnimationAndRewindsItAfterwards) {
    BuildKindsLevel();
    platform::anim::SkeletonAnimation* animation = nullptr;
    // The callback runs before Random returns, so the captured pointer is set by the time the
    // checks below use it.
    auto& c = Random(3, [&animation](RandomStateController& c, SceneObject& root) {
        c.SelectStateByRandom = false;
        auto& object = SceneObject::Create("switch");
        object.transform().SetParent(&root.transform());
        animation = &object.AddComponent<platform::anim::SkeletonAnimation>();
        animation->SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
            nlohmann::json::parse(R"({"animations": {"swap": {"duration": 0.5}}})"))));
        animation->SetAnimationName("swap");
        c.SwitchAnimation = animation;
    });
    // The choice made at creation goes straight to state 1 without waiting for the animation,
    // whose object stays hidden.
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(animation->gameObject().activeSelf());
    ChangeGameState(save::GameState::PreGameplay);
    ChangeGameState(save::GameState::Gameplay);
    // The timeout has run out, but that only shows the animation; state 1 remains until it has
    // finished.
    Step(61, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(animation->gameObject().activeSelf());
    // 31 frames, about 0.517 s, outlast the 0.5 s animation.
    Step(31, kFrame);
    EXPECT_EQ(c.GetCurrentStateIndex(), 2);
    EXPECT_FALSE(animation->gameObject().activeSelf());
    // The entry stays on the track, wound back to 0 and frozen by a zero time scale.
    auto* entry = animation->animationState()->GetCurrent(0);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
    EXPECT_FLOAT_EQ(entry->timeScale(), 0.0f);
}

class LadderPlaceStateControllerTest : public RealWorkersFixture {};

TEST_F(LadderPlaceStateControllerTest, RegistersAsBuildingAndMovesOnOnceWhenAnyCostIsInStock) {
    BuildWorkersLevel();
    gameState.state = save::GameState::PreGameplay;
    // Both of the first two states carry this cost, so a controller that kept checking stock would
    // also leave state 1.
    auto cost = Costing({ResourceStack(2, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)});
    auto& ladder = MakeInteractable<level::LadderPlaceStateController>(
        "LadderPlace", {0, 0, 0}, {WithBalance<ProbeState>(cost), WithBalance<ProbeState>(cost), State<ProbeState>()});
    ASSERT_EQ(Buildings().GetAllBuildings().size(), 1u);
    EXPECT_EQ(&Buildings().GetAllBuildings()[0]->GetGameObject(), &ladder.gameObject());
    Step(5, kFrame);
    EXPECT_EQ(ladder.GetCurrentStateIndex(), 0);

    auto& stock = scene->Resolve<level::ResourceManager>();
    stock.Push({ResourceStack(1, EResourceType::Bone)});  // one of the cost types, not the whole cost
    Step(1, kFrame);
    EXPECT_EQ(ladder.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(ladder.IsLadderHere());
    // Stock now covers the whole cost of 2 wood and 1 bone, and still no second move follows.
    stock.Push({ResourceStack(5, EResourceType::Wood)});
    Step(5, kFrame);
    EXPECT_EQ(ladder.GetCurrentStateIndex(), 1);
}

}  // namespace
}  // namespace kinds_test
