#include "level/interactables/kinds/cooldown/CooldownStateController.h"
#include "level/interactables/kinds/cooldown/LoopManyTapStateController.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/tasks/tasks/Task.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "ui/hud/bars/timers/CooldownSignals.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::CooldownStateController;
using level::LoopManyTapStateController;
using level::ResourceStack;

class CooldownControllersTest : public KindsFixture {
protected:
    void SetUp() override {
        BuildKindsLevel();
        LevelBus().DeclareSignal<ui::CooldownStartSignal>();
        LevelBus().DeclareSignal<ui::CooldownStopSignal>();
        starts = Record<ui::CooldownStartSignal>();
        stops = Record<ui::CooldownStopSignal>();
    }
    CooldownStateController& Countdown(float period, std::function<void(CooldownStateController&)> configure = {}) {
        auto balance = Balance(period);
        return MakeInteractable<CooldownStateController>(
            "Campfire", {0, 0, 0}, {WithBalance<ProbeState>(balance), State<ProbeState>(), State<ProbeState>()},
            [configure](CooldownStateController& c, SceneObject&) {
                c.CooldownStates = {c.gameObject().transform().GetChild(0).gameObject().GetComponent<ProbeState>()};
                if (configure) configure(c);
            });
    }
    // A task aimed at the controller, as the task manager announces it.
    std::shared_ptr<level::Task> TaskFor(level::StateController& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
    std::shared_ptr<std::vector<ui::CooldownStartSignal>> starts;
    std::shared_ptr<std::vector<ui::CooldownStopSignal>> stops;
};

TEST_F(CooldownControllersTest, ACountdownWarnsInItsLastFifthAndThenStepsOn) {
    auto& c = Countdown(10);
    Step(1, 0.5f);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_FLOAT_EQ(starts->front().MaxTime, 10);
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::Process);
    // 0.5 s frames: after 16 frames 2 s are left (not less), the 17th warns.
    Step(15, 0.5f);
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::Process);
    Step(1, 0.5f);
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::PreComplete);
    Step(3, 0.5f);  // 0 s left: not below 0 yet
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    Step(1, 0.5f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    EXPECT_EQ(stops->size(), 1u);
}

TEST_F(CooldownControllersTest, TheClockStandsStillOutsideGameplayAndWhilePaused) {
    auto& c = Countdown(1);
    auto& probe = *dynamic_cast<ProbeState*>(c.CurrentState());
    gameState.state = save::GameState::PreGameplay;
    Step(100, 0.1f);
    Pause().SetGamePaused(true);
    gameState.state = save::GameState::Gameplay;
    Step(100, 0.1f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    EXPECT_EQ(probe.ticks + probe.pauseTicks, 0);  // no tick and no pause tick at all
    Pause().SetGamePaused(false);
    Step(12, 0.1f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
}

TEST_F(CooldownControllersTest, ATaskFreezesTheCountdownAndItsRemovalBringsTheBarBackWithTheTimeLeft) {
    auto& c = Countdown(10);
    Step(1, 1.0f);
    auto task = TaskFor(c);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::Waiting);
    Step(50, 1.0f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    LevelBus().Fire(level::TaskRemovedSignal{task});
    ASSERT_EQ(starts->size(), 2u);
    EXPECT_FLOAT_EQ(starts->back().Time, 9);
    EXPECT_FLOAT_EQ(starts->back().MaxTime, 10);
    // The work finishing on the countdown state hides the bar and steps on.
    LevelBus().Fire(level::TaskCreatedSignal{task});
    c.OnInteractionFinished(1);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
}

TEST_F(CooldownControllersTest, RandomOffsetKeepsEveryPeriodWithinAFifth) {
    auto& c = Countdown(10, [](CooldownStateController& c) { c.RandomTimeOffset = true; });
    for (int i = 0; i < 50; ++i) {
        const float period = c.GetMaxTime();
        EXPECT_GE(period, 8.0f);
        EXPECT_LE(period, 12.0f);
    }
}

TEST_F(CooldownControllersTest, WithoutConsumersTheObjectSwitchesOffAndComesBackWithAFullPeriod) {
    auto gives = Costing({}, {ResourceStack(2, level::EResourceType::Wood)});
    gives->FloatParam0 = 10;
    auto& c = MakeInteractable<CooldownStateController>(
        "Berries", {0, 0, 0}, {WithBalance<ProbeState>(gives), State<ProbeState>()},
        [](CooldownStateController& c, SceneObject& root) {
            c.TurnOffIfNoConsumers = true;
            c.CooldownStates = {root.transform().GetChild(0).gameObject().GetComponent<ProbeState>()};
        });
    Step();
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::Off);
    EXPECT_FALSE(c.IsInteractable());
    auto& consumer = MakeInteractable<level::StateController>(
        "Cook", {0, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(2, level::EResourceType::Wood)}))});
    Step(1, 3.0f);
    EXPECT_TRUE(c.IsInteractable());
    Step(1, 3.0f);  // a fresh countdown of the full period
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::Process);
    EXPECT_FLOAT_EQ(starts->back().MaxTime, 10);
    consumer.SafeDestroy();
    Step();
    EXPECT_EQ(c.GetState(), CooldownStateController::EState::Off);
}

TEST_F(CooldownControllersTest, ACooldownStateKeepsItsOwnTimerAndAFinishedWorkOnItRemovesTheObject) {
    auto timer = Balance(1);
    auto& c = MakeInteractable<CooldownStateController>(
        "Egg", {0, 0, 0}, {WithBalance<level::CooldownState>(timer), WithBalance<level::CooldownState>(timer)});
    StepSeconds(1.05f, 0.1f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(c.IsPathWillUnblocked());
    platform::engine::ObjectRef<SceneObject> object = &c.gameObject();
    c.OnInteractionFinished(1);
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

class LoopControllerTest : public CooldownControllersTest {
protected:
    LoopManyTapStateController& Loop(int states, std::vector<std::pair<int, float>> loop) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<LoopManyTapStateController>(
            "Rabbit", {0, 0, 0}, makers, [loop](LoopManyTapStateController& c, SceneObject& root) {
                for (auto [index, time] : loop) {
                    auto* state = root.transform().GetChild(index).gameObject().GetComponent<ProbeState>();
                    c.CooldownStates.push_back(level::LoopSettings{state, time, time, true});
                }
            });
    }
};

TEST_F(LoopControllerTest, TheLoopCyclesUntilTheObjectIsCaught) {
    auto& c = Loop(4, {{0, 1}, {1, 1}, {2, 1}});
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        StepSeconds(1.05f, 0.05f);
        seen.push_back(c.GetCurrentStateIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    platform::engine::ObjectRef<SceneObject> object = &c.gameObject();
    c.OnInteractionFinished(1);
    EXPECT_FALSE(c.IsLoopActive());
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(LoopControllerTest, ALoopOfOneEntryDrawsANewTimeInTheSameState) {
    auto& c = Loop(2, {{0, 1}});
    auto& probe = *dynamic_cast<ProbeState*>(c.CurrentState());
    StepSeconds(2.2f, 0.05f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    EXPECT_EQ(probe.exits, 0);
    EXPECT_GE(stops->size(), 2u);
}

// An effect-per-tap state reports an interaction from its entry on; only
// taps counted hold its warning, so an entry nobody taps still moves on.
TEST_F(LoopControllerTest, AnEffectPerTapEntryWaitsOnlyWhileItsTapsAreCounted) {
    auto& c = MakeInteractable<LoopManyTapStateController>(
        "Rabbit", {0, 0, 0}, {WithBalance<level::EffectForeachTapState>(Balance(3)), State<ProbeState>()},
        [](LoopManyTapStateController& c, SceneObject& root) {
            for (int i = 0; i < 2; ++i) {
                auto* state = root.transform().GetChild(i).gameObject().GetComponent<level::BaseState>();
                c.CooldownStates.push_back(level::LoopSettings{state, 1, 1, true});
            }
        });
    auto& taps = *dynamic_cast<level::EffectForeachTapState*>(c.CurrentState());
    ASSERT_TRUE(taps.IsInteractaion());
    StepSeconds(1.05f, 0.05f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1) << "nobody tapped";
    StepSeconds(1.05f, 0.05f);
    ASSERT_EQ(c.GetCurrentStateIndex(), 0);
    taps.Interact();  // one of its three taps
    StepSeconds(3.0f, 0.05f);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    EXPECT_EQ(c.GetState(), LoopManyTapStateController::EState::Process);
}

}  // namespace
}  // namespace kinds_test
