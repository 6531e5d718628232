// The light, highlighter and booster-aura handlers of an interactable,
// through frames of a level with tasks, workers and lights.

#include "fx/light/LightSystem.h"
#include "platform/di/ComponentRegistration.h"
#include "tests/level/interactables/handlers/ComposedHandlersFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// Puts composed interactables into a small level and checks three reactions: the light verdict,
// the highlight countdown and the start-pack aura. Each test calls SetUpLevel first, then composes
// its objects, and mostly moves the level on with ChangeGameState before it expects anything.
// Frames come from Step, while boosters and tasks arrive as signals on the object's own bus or on
// the level's. Results are read back through the object's container, the probe's counter and
// Auras(). The probe type is registered in the fixture's constructor, so it is known before any
// object is built.
class HighlightProbe : public ProbeState {
public:
    void NotifyHighlightEntity() override { ++highlights; }
    int highlights = 0;
};

class EffectHandlersTest : public ComposedHandlersFixture {
protected:
    // Only registered components are injected; an uninjected state never
    // attaches to its waypoint, so no path would reach it.
    EffectHandlersTest() { platform::di::RegisterComponent<HighlightProbe>(host().Components(), "HighlightProbe"); }
    void SetUpLevel() {
        Line(3);
        BuildComposedLevel();
        Home({0, 0, 0});
        gameState.state = save::GameState::LevelLoading;
    }
    // Both limits get the same value, so a wait drawn between them can only be that value. With
    // the default 1.0 the tests can compare the timeout exactly.
    static std::function<level::BaseState&(SceneObject&)> Highlighting(bool enabled, float time = 1.0f) {
        return State<HighlightProbe>([enabled, time](HighlightProbe& s) {
            s.HighlightSettings.Enabled = enabled;
            s.HighlightSettings.TimeMin = time;
            s.HighlightSettings.TimeMax = time;
        });
    }
    // Valid only while the current state is a HighlightProbe, because the result of the cast is
    // dereferenced without a check.
    static HighlightProbe& Probe(level::StateController& c) { return *dynamic_cast<HighlightProbe*>(c.CurrentState()); }
    static level::HighlighterHandler& Highlighter(level::StateController& c) {
        return ContainerOf(c).Resolve<level::HighlighterHandler>();
    }
    // The balance is held by a shared_ptr, so it outlives this call and is still there when the
    // state is built later.
    static std::function<level::BaseState&(SceneObject&)> Giving(level::ResourceStacks give) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Give = std::move(give);
        return WithBalance<ProbeState>(balance);
    }
    // Fires on the object's own bus, not on LevelBus(), so the booster is announced to this one
    // object.
    void ApplyBooster(level::StateController& c, core::BoosterType type) {
        c.GetSignalBus().Fire(level::AppliedBoosterSignal{type});
    }
};

TEST_F(EffectHandlersTest, EveryLightUpdateFiresTheVerdictForTheStatePositionChangedOrNot) {
    SetUpLevel();
    auto& lamp = Compose<level::InteractableInstaller, level::StateController>("Lamp", {2, 0, 0}, {State<ProbeState>()});
    std::vector<bool> verdicts;
    // Subscribed before the first light is registered, so the dark verdict is recorded as well.
    tokens.push_back(lamp.GetSignalBus().Subscribe<level::LightChangedSignal>(
        [&verdicts](const level::LightChangedSignal& s) { verdicts.push_back(s.SignalState); }));
    auto& lights = scene->Resolve<fx::LightSystem>();
    const auto where = lamp.gameObject().scene();
    lights.RegisterLight(9, 0, 2, where);  // far away: the lamp is dark
    lights.RegisterLight(2, 1, 2, where);  // round the lamp
    lights.RegisterLight(2, 1, 2, where);  // the same again: lit again
    // The third entry is the point here: a handler that reported only changes would stop at false,
    // true.
    EXPECT_THAT(verdicts, ::testing::ElementsAre(false, true, true));
}

TEST_F(EffectHandlersTest, HighlightFlashesOnTheFirstFrameBelowZeroThenRedrawsItsWait) {
    SetUpLevel();
    auto& hut = Compose<level::InteractableInstaller, level::StateController>("Hut", {2, 0, 0}, {Highlighting(true)});
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 1.0f);  // the start's state change drew the wait
    ChangeGameState(save::GameState::PreGameplay);
    // An unavailable hut would hold its countdown, and the zero highlights expected below would
    // then prove nothing.
    ASSERT_TRUE(hut.IsAvailable());
    // A quarter is exact in binary, so the fourth frame lands on exactly 0, which is not yet below
    // zero. The fifth takes the timer to -0.25, and the flash waits for the frame that finds it
    // negative.
    Step(5, 0.25f);  // 0.75, 0.5, 0.25, 0, -0.25
    EXPECT_EQ(Probe(hut).highlights, 0);
    Step(1, 0.25f);
    EXPECT_EQ(Probe(hut).highlights, 1);
    // A full 1.0 and not 0.75: the frame that flashes draws the new wait but takes nothing off it.
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 1.0f);
}

TEST_F(EffectHandlersTest, PauseTaskOrUnavailabilityHoldTheCountdownWhereItWas) {
    SetUpLevel();
    auto& hut = Compose<level::InteractableInstaller, level::StateController>("Hut", {2, 0, 0}, {Highlighting(true)});
    ChangeGameState(save::GameState::PreGameplay);
    Step(2, 0.25f);
    Pause().SetGamePaused(true);
    // Eight frames make 2 seconds, longer than the whole wait, so a countdown that ran on would
    // show in the timeout.
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 0.5f);
    Pause().SetGamePaused(false);

    // The pause is lifted before this, so from here the task alone holds the countdown at 0.5.
    auto task = TaskFor(hut);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 0.5f);
    LevelBus().Fire(level::TaskRemovedSignal{TaskFor(Home({0, 0, 0}))});  // someone else's task
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 0.5f);
    // Removing the hut's own task does not resume from 0.5. It draws a new wait at once, without a
    // frame in between.
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 1.0f);

    auto& rock = SceneObject::Create("Rock");
    // The rock takes the middle waypoint, between the home at 0 and the hut at 2, and so cuts the
    // hut off.
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[1], &rock, true);
    ASSERT_FALSE(hut.IsAvailable());
    // Gives the timer a known full wait, so 1.0 after eight more frames means that nothing was
    // taken off.
    Highlighter(hut).ResetTimer();
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), 1.0f);
    EXPECT_EQ(Probe(hut).highlights, 0);
}

TEST_F(EffectHandlersTest, DisabledHighlightNeverCountsDown) {
    SetUpLevel();
    auto& hut = Compose<level::InteractableInstaller, level::StateController>("Hut", {2, 0, 0}, {Highlighting(false)});
    ChangeGameState(save::GameState::PreGameplay);
    const float start = Highlighter(hut).GetTimeout();
    // Forty frames make 10 seconds, ten times the configured wait.
    Step(40, 0.25f);
    EXPECT_EQ(Probe(hut).highlights, 0);
    EXPECT_FLOAT_EQ(Highlighter(hut).GetTimeout(), start);
}

// An object none of whose states highlights has nothing to count down: it
// gets no tick (and its container none to run); one highlighting state in
// any place of the array brings the tick.
TEST_F(EffectHandlersTest, OnlyAnObjectWithAHighlightingStateIsTicked) {
    SetUpLevel();
    auto& still = Compose<level::InteractableInstaller, level::StateController>(
        "Still", {1, 0, 0}, {Highlighting(false), Highlighting(false)});
    // Only the second state highlights, so looking at the first state alone would miss it.
    auto& later = Compose<level::InteractableInstaller, level::StateController>(
        "Later", {2, 0, 0}, {Highlighting(false), Highlighting(true)});
    EXPECT_EQ(ContainerOf(still).TryResolve<level::HighlighterTick>(), nullptr);
    EXPECT_NE(ContainerOf(later).TryResolve<level::HighlighterTick>(), nullptr);
}

TEST_F(EffectHandlersTest, StartPackAuraFollowsReachAndYieldAndLeavesForeignYieldsAlone) {
    SetUpLevel();
    boosters.AppliedBoosters.push_back({core::BoosterType::StartPack, {ResourceStack(5, EResourceType::Wood)}, {}});
    // The four states give wood, nothing, bone and wood against a booster that holds wood, so the
    // aura should be on, off, off and on.
    auto& tree = Compose<level::InteractableInstaller, level::StateController>(
        "Tree", {2, 0, 0},
        {Giving({ResourceStack(2, EResourceType::Wood)}), Giving({}), Giving({ResourceStack(1, EResourceType::Bone)}),
         Giving({ResourceStack(3, EResourceType::Wood)})});
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_FALSE(Auras().HasAura(tree));  // nothing before the booster reached it

    ApplyBooster(tree, core::BoosterType::StartPack);
    EXPECT_TRUE(Auras().HasAura(tree));
    tree.NextState();  // gives nothing
    EXPECT_FALSE(Auras().HasAura(tree));
    tree.NextState();  // gives only what the booster does not hold
    EXPECT_FALSE(Auras().HasAura(tree));
    // The booster is not announced again: its first signal still counts, and the matching yield
    // alone brings the aura back. The amounts, 2 and 3 against 5, need not agree.
    tree.NextState();
    EXPECT_TRUE(Auras().HasAura(tree));

    auto& rock = SceneObject::Create("Rock");
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[1], &rock, true);
    // The yield still matches here, so it is the lost reach that takes the aura away.
    EXPECT_FALSE(Auras().HasAura(tree));
}

TEST_F(EffectHandlersTest, OtherBoostersNeverStartTheAura) {
    SetUpLevel();
    // The list holds a matching start pack and the tree gives wood, so only the missing StartPack
    // signal can keep the aura off.
    boosters.AppliedBoosters.push_back({core::BoosterType::StartPack, {ResourceStack(5, EResourceType::Wood)}, {}});
    auto& tree = Compose<level::InteractableInstaller, level::StateController>("Tree", {2, 0, 0},
                                                                  {Giving({ResourceStack(2, EResourceType::Wood)})});
    ChangeGameState(save::GameState::PreGameplay);
    ApplyBooster(tree, core::BoosterType::Acceleration);
    // A state change makes the handler judge again, which would reveal an aura that the other
    // booster had wrongly enabled.
    tree.GetSignalBus().Fire(level::StateChangedSignal{});
    EXPECT_FALSE(Auras().HasAura(tree));
}

}  // namespace
}  // namespace handlers_test
