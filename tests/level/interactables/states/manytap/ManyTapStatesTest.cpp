/*
 * These tests cover the tap-counting states: the basic one, which fills a bar, hops, shakes and
 * plays sounds, and variants that switch effects, move other controllers, shake the camera or
 * objects, or grow and sink. Rock() builds a controller with the state under test first and a
 * probe state second, so a move to index 1 shows that the controller went on. A tap is mostly
 * simulated by OnInteractionFinished(1) on the controller. Bar signals, effect calls and clips end
 * up in lists that the tests compare in order; the bar log is emptied by Take(), while the clip
 * list keeps growing.
 */
#include "level/interactables/kinds/manytap/ManyTapController.h"
#include "level/interactables/components/controllers/SpawnTargetResourcesController.h"
#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/interactables/states/manytap/FinishTargetTapState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/interactables/states/manytap/MeteorState.h"
#include "level/interactables/states/manytap/MoleState.h"
#include "level/interactables/states/manytap/SwitchTargetByManyTapState.h"
#include "level/interactables/states/manytap/TapShakeObjectsState.h"
#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "platform/engine/transform/Transform.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

namespace states_test {
namespace {

using level::ManyTapState;

// What the tap bar saw, one line per signal: "start 0/3", "update 1/3", "stop".
class BarLog {
public:
    // The handlers capture this BarLog, so it has to stay at the same address and alive for as
    // long as they can be called. The whole marks such as "0/3" show that the signal values are
    // integers, as std::to_string would print decimals for a float.
    void Listen(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens) {
        tokens.push_back(bus.Subscribe<ui::TapableBarStartedSignal>([this](const ui::TapableBarStartedSignal& s) {
            lines.push_back("start " + std::to_string(s.Value) + "/" + std::to_string(s.MaxValue));
        }));
        tokens.push_back(bus.Subscribe<ui::TapableBarUpdatedSignal>([this](const ui::TapableBarUpdatedSignal& s) {
            lines.push_back("update " + std::to_string(s.Value) + "/" + std::to_string(s.MaxValue));
        }));
        tokens.push_back(bus.Subscribe<ui::TapableBarStopedSignal>(
            [this](const ui::TapableBarStopedSignal&) { lines.push_back("stop"); }));
    }
    // Taking the lines leaves the log empty, so each comparison sees only what came after the one
    // before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

// A goal effect that notes "+name" when played and "-name" when stopped.
class NotingEffect final : public level::GoalEffectMapEntity {
public:
    // The journal is used without a null check, so it must be set before a state can play or stop
    // the effect; Effects() does that on creation.
    void PlayEffect() override { journal->push_back("+" + gameObject().name()); }
    void StopEffect() override { journal->push_back("-" + gameObject().name()); }
    // Shared by all effects of a test and not owned, so that their calls form one ordered list.
    std::vector<std::string>* journal = nullptr;
};

class ManyTapStatesTest : public StateFamilyFixture {
protected:
    void SetUp() override {
        BuildFamilyLevel();
        bar.Listen(LevelBus(), tokens);
    }
    // std::type_identity_t keeps setup out of template deduction. Without it a call such as
    // Rock(4, lambda), which leaves TState at its default, would not compile, because a lambda is
    // not itself a std::function.
    template <class TState = ManyTapState, class TController = level::StateController>
    TController& Rock(float taps, std::type_identity_t<std::function<void(TState&)>> setup = {}) {
        auto balance = Balanced(taps);
        // The mole test relies on this 1 s: at 0.1 s a frame the mole needs 10 frames to sink.
        balance->InteractionTime = 1;
        return MakeInteractable<TController>("Rock", {0, 0, 0},
                                             {State<TState>([balance, setup](TState& s) {
                                                  s.BalanceSettings = balance;
                                                  s.AudioSettings.Interaction = "tap";
                                                  s.AudioSettings.Finish = "done";
                                                  // setup runs after the defaults, so a test can
                                                  // override any of them.
                                                  if (setup) setup(s);
                                              }),
                                              State<ProbeState>()});
    }
    // The cast result is dereferenced at once, so TState must match the type of the controller's
    // current state. Call it before the controller moves on and keep the reference.
    template <class TState = ManyTapState>
    static TState& Current(level::StateController& c) {
        return *dynamic_cast<TState*>(c.CurrentState());
    }
    // The effects are named fx0, fx1 and so on by index, which is how they appear in the journal.
    std::vector<NotingEffect*> Effects(int count) {
        std::vector<NotingEffect*> effects;
        for (int i = 0; i < count; ++i) {
            auto& effect = SceneObject::Create("fx" + std::to_string(i)).AddComponent<NotingEffect>();
            effect.journal = &journal;
            effects.push_back(&effect);
        }
        return effects;
    }

    BarLog bar;
    std::vector<std::string> journal;
};

TEST_F(ManyTapStatesTest, TapsFillTheBarAndTheTapThatReachesTheTargetCompletes) {
    auto& rock = Rock(3);
    auto& state = Current(rock);
    // Entering the state clears the bar with a stop before it starts it at 0.
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"stop", "start 0/3"}));
    EXPECT_TRUE(state.IsInteractaion());
    // IsEndInteraction() is also true before the first tap, so on its own it does not tell that
    // the taps are complete.
    EXPECT_TRUE(state.IsEndInteraction());  // not started yet
    for (int tap = 1; tap <= 2; ++tap) {
        rock.OnInteractionFinished(1);
        EXPECT_TRUE(state.IsStarted());
        EXPECT_TRUE(state.IsInteractaion());
    }
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"update 1/3", "update 2/3"}));
    EXPECT_EQ(Clips(), (std::vector<std::string>{"tap", "tap"}));
    rock.OnInteractionFinished(1);
    EXPECT_TRUE(state.IsCompleted());
    EXPECT_FALSE(state.IsInteractaion());
    // The completing tap first shows the full bar and only then stops it.
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"update 3/3", "stop"}));
    EXPECT_EQ(Clips(), (std::vector<std::string>{"tap", "tap", "tap", "done"}));

    // A tap after completion counts nothing but hops, sounds and stops the bar again.
    rock.OnInteractionFinished(1);
    EXPECT_EQ(state.GetProcessInteractCount(), 3);
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"stop"}));
    // Four clips were there before, three "tap" and one "done"; the extra tap adds two.
    EXPECT_EQ(Clips().size(), 6u);
}

// The count is compared with the target as a float, while the bar shows whole numbers. With a
// target of 2.5 the bar says 2, but two taps fall short and the third completes. Targets of 0 and
// -2 are already passed by the first tap, yet still need that one.
TEST_F(ManyTapStatesTest, TargetsCompareAsRealNumbersAndMarksAreTruncated) {
    struct Case {
        float target;
        int tapsToComplete;
        const char* start;
    };
    for (const Case& c : {Case{0, 1, "start 0/0"}, Case{-2, 1, "start 0/-2"}, Case{2.5f, 3, "start 0/2"}}) {
        auto& rock = Rock(c.target);
        auto& state = Current(rock);
        // Entry sends "stop" and then "start", so the last line is the one that carries the
        // target.
        EXPECT_EQ(bar.Take().back(), c.start) << c.target;
        int taps = 0;
        // The limit of 10 keeps a state that never completes from hanging the run; the count check
        // then fails instead.
        while (!state.IsCompleted() && taps < 10) {
            rock.OnInteractionFinished(1);
            ++taps;
        }
        EXPECT_EQ(taps, c.tapsToComplete) << c.target;
        bar.Take();
    }
}

TEST_F(ManyTapStatesTest, TheManyTapControllerMovesOnOnlyAfterTheLastTap) {
    // The first tap leaves the count at 1 of 2, so the controller has to ask whether the state is
    // complete before it moves on.
    auto& rock = Rock<ManyTapState, level::ManyTapController>(2);
    rock.OnInteractionFinished(1);
    EXPECT_EQ(rock.GetCurrentStateIndex(), 0);
    rock.OnInteractionFinished(1);
    EXPECT_EQ(rock.GetCurrentStateIndex(), 1);
}

TEST_F(ManyTapStatesTest, ATapHopsTheObjectAndAResetPutsItBack) {
    auto& rock = Rock(5);
    auto& state = Current(rock);
    auto& own = state.transform();
    const Vector3 start = own.position();
    rock.OnInteractionFinished(1);
    // The peak falls between frames, so the highest of 8 samples over 0.16 s is kept. It must lie
    // more than 0.02 and at most 0.05 above the start, with a little room for rounding.
    float highest = start.y;
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.02f);
        highest = std::max(highest, own.position().y);
    }
    EXPECT_GT(highest, start.y + 0.02f);
    EXPECT_LE(highest, start.y + 0.05f + 1e-4f);
    EXPECT_EQ(own.position(), start);

    rock.OnInteractionFinished(1);
    // The step is shorter than the hop, so the reset below meets a running hop and has to undo its
    // offset as well as the count.
    Step(1, 0.03f);  // mid-hop
    EXPECT_NE(own.position(), start);
    state.ResetState();
    EXPECT_EQ(own.position(), start);
    EXPECT_EQ(state.GetProcessInteractCount(), 0);
    EXPECT_TRUE(state.IsEndInteraction());
}

TEST_F(ManyTapStatesTest, TheIdleShakeFollowsThePauseAndPowerZeroGivesNone) {
    // Euler angles read back as 0 to 360, so a small swing to the negative side appears as a large
    // number: 353 becomes -7, which the limit of 7 degrees can then be checked against.
    auto angle = [](const level::BaseState& s) {
        float z = s.transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    auto& still = Rock(3, [](ManyTapState& s) { s.ShakingSettings.Power = 0; });
    auto& shaking = Rock(3);
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(angle(Current(shaking)), 0);  // the shake rests for 1.5 s first
    // With the first 0.05 s this makes 1.65 s, about 0.15 s past the rest, so the object is caught
    // while swinging.
    StepSeconds(1.6f, 0.05f);
    const float swung = angle(Current(shaking));
    EXPECT_NE(swung, 0);
    EXPECT_LE(std::abs(swung), 7.0f + 1e-3f);
    EXPECT_FLOAT_EQ(angle(Current(still)), 0);

    Pause().SetGamePaused(true);
    Step(4, 0.05f);
    // The angle holds its value through the pause and does not fall back to 0; one frame after
    // release it moves on from there.
    EXPECT_FLOAT_EQ(angle(Current(shaking)), swung);
    Pause().SetGamePaused(false);
    Step(1, 0.05f);
    EXPECT_NE(angle(Current(shaking)), swung);
}

TEST_F(ManyTapStatesTest, TheBarLeavesWithItsSubLevelAndComesBackAFrameLater) {
    auto& rock = Rock(4);
    rock.OnInteractionFinished(1);
    bar.Take();
    LevelBus().Fire(level::SubLevelChangedSignal{level::ESubLevelType::SubDown0});
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"stop"}));
    // Coming back sends nothing by itself. The bar starts on the next frame, at 1 of 4, so the tap
    // made before the change of level is kept.
    LevelBus().Fire(level::SubLevelChangedSignal{level::ESubLevelType::Main});
    EXPECT_TRUE(bar.lines.empty());
    Step();
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"start 1/4"}));
    // Left states hear nothing.
    rock.NextState();
    bar.Take();
    LevelBus().Fire(level::SubLevelChangedSignal{level::ESubLevelType::SubDown0});
    EXPECT_TRUE(bar.lines.empty());
}

TEST_F(ManyTapStatesTest, WithCooldownTheBarIsResentEveryFrameWhileCounting) {
    auto& rock = Rock(4, [](ManyTapState& s) { s.IsCooldown = true; });
    Step(2);
    bar.Take();
    EXPECT_TRUE(bar.lines.empty());  // nothing while not started
    rock.OnInteractionFinished(1);
    // This drops the line sent by the tap itself, so the three lines below come from the three
    // frames alone.
    bar.Take();
    Step(3);
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"update 1/4", "update 1/4", "update 1/4"}));
}

TEST_F(ManyTapStatesTest, AFireworkRocketCompletesTheTapsAtOnce) {
    auto& rock = Rock(3);
    auto& state = Current(rock);
    bar.Take();
    // The hit fills the count to 3 without passing through single taps: the bar gets no update,
    // only a stop, and the finish clip plays without a tap clip.
    EXPECT_TRUE(state.TryChangeStateAfterFireworkRocketHit());
    EXPECT_TRUE(state.IsCompleted());
    EXPECT_FALSE(state.IsInteractaion());
    EXPECT_EQ(state.GetProcessInteractCount(), 3);
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(Clips(), (std::vector<std::string>{"done"}));
}

TEST_F(ManyTapStatesTest, EffectForEachTapSwitchesItsEffectsAlongTheTaps) {
    auto effects = Effects(3);
    auto& rock = Rock<level::EffectForeachTapState>(4, [&effects](level::EffectForeachTapState& s) {
        s._goalEffects.assign(effects.begin(), effects.end());
        s._skipFirstTap = true;
        s._resetAllEffectsOnEnter = true;
    });
    // On entry all the effects are stopped first, and only then does the first one play.
    EXPECT_EQ(journal, (std::vector<std::string>{"-fx0", "-fx1", "-fx2", "+fx0"}));
    journal.clear();
    for (int tap = 0; tap < 3; ++tap) rock.OnInteractionFinished(1);
    // Three taps make two switches, with _skipFirstTap set. Each switch stops the old effect
    // before it plays the next, so two are never on together.
    EXPECT_EQ(journal, (std::vector<std::string>{"-fx0", "+fx1", "-fx1", "+fx2"}));
}

TEST_F(ManyTapStatesTest, EffectForEachTapCanMoveItsControllerOnItself) {
    // The controller here is a plain StateController, so the move to index 1 comes from the
    // state's own flag. It still waits for the second tap.
    auto& rock = Rock<level::EffectForeachTapState>(2, [](level::EffectForeachTapState& s) {
        s._forceNextStateAfterInteract = true;
    });
    rock.OnInteractionFinished(1);
    EXPECT_EQ(rock.GetCurrentStateIndex(), 0);
    rock.OnInteractionFinished(1);
    EXPECT_EQ(rock.GetCurrentStateIndex(), 1);
}

// Each visit to the state uses one entry of SpawnResourcesPairs: the taps step through the tap
// effects, and the last tap plays the pair's goal effect, hands the resource to the target and
// leaves. The third value of a pair is the state to go to, and a negative one means the next
// state.
TEST_F(ManyTapStatesTest, FinishTargetTapPlaysOnePairPerEntryThenGoesToItsCompleteState) {
    auto effects = Effects(4);  // tap effects 0, 1; goal effects of the pairs 2, 3
    auto& spawner = MakeInteractable<level::SpawnTargetResourcesController>(
        "Spawner", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
    auto balance = Balanced(2);
    auto& tapper = MakeInteractable<level::StateController>(
        "Tapper", {0, 0, 0},
        {State<level::FinishTargetTapState>([&](level::FinishTargetTapState& s) {
             s.BalanceSettings = balance;
             s.TapEffects = {effects[0], effects[1]};
             s.SpawnResourcesPairs = {{effects[2], EResourceType::Wood, 1}, {effects[3], EResourceType::Bone, -1}};
             s.TargetObject = &spawner;
             s.CustomComleteState = 2;
         }),
         State<ProbeState>(), State<ProbeState>()});
    auto& state = Current<level::FinishTargetTapState>(tapper);
    // Entry stops the goal effects first, then the tap effects, and then plays the first tap
    // effect.
    EXPECT_EQ(journal, (std::vector<std::string>{"-fx2", "-fx3", "-fx0", "-fx1", "+fx0"}));
    journal.clear();

    tapper.OnInteractionFinished(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"-fx0", "+fx1"}));
    journal.clear();
    tapper.OnInteractionFinished(1);  // the step's last tap
    EXPECT_EQ(journal, (std::vector<std::string>{"-fx1", "+fx2"}));
    EXPECT_EQ(spawner.TargetResource, EResourceType::Wood);
    EXPECT_EQ(tapper.GetCurrentStateIndex(), 1);  // the pair's NextState
    // The spawner itself has not moved, so its first probe state is the one that received the
    // finish.
    auto* spawnerState = dynamic_cast<ProbeState*>(spawner.CurrentState());
    ASSERT_NE(spawnerState, nullptr);
    EXPECT_EQ(spawnerState->finishes, (std::vector<int>{1}));  // the target finished an interaction
    // The progress counts the pairs used and outlives leaving the state, which is why the next
    // visit takes the second pair.
    EXPECT_EQ(state.GetSpawnProgress(), 1);

    tapper.SetState(0);
    tapper.OnInteractionFinished(1);
    tapper.OnInteractionFinished(1);
    EXPECT_EQ(spawner.TargetResource, EResourceType::Bone);
    EXPECT_EQ(tapper.GetCurrentStateIndex(), 1);  // below 0: the next state

    // With both pairs used, entering leaves again at once for CustomComleteState, here 2, without
    // waiting for a tap.
    tapper.SetState(0);  // every pair used: straight on
    EXPECT_EQ(tapper.GetCurrentStateIndex(), 2);
}

// The target moves one state per tap, from 0 to 1 to 2, while the rock stays until its own taps
// are complete.
TEST_F(ManyTapStatesTest, SwitchTargetMovesItsTargetsWithEveryTap) {
    auto& target = MakeInteractable<level::StateController>(
        "Gate", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
    auto& rock = Rock<level::SwitchTargetByManyTapState>(2, [&target](level::SwitchTargetByManyTapState& s) {
        s._targets = {&target};
        s._onNextStateAfterComplete = true;
    });
    rock.OnInteractionFinished(1);
    EXPECT_EQ(target.GetCurrentStateIndex(), 1);
    EXPECT_EQ(rock.GetCurrentStateIndex(), 0);
    rock.OnInteractionFinished(1);
    EXPECT_EQ(target.GetCurrentStateIndex(), 2);
    EXPECT_EQ(rock.GetCurrentStateIndex(), 1);
}

TEST_F(ManyTapStatesTest, AMeteorShakesTheCameraWhenEntered) {
    // The recorder has to exist before Rock(), since the shake is signalled while the state is
    // being entered during the build.
    auto shakes = Record<app::CameraShakedSignal>();
    Rock<level::MeteorState>(2);
    ASSERT_EQ(shakes->size(), 1u);
    EXPECT_FLOAT_EQ(shakes->front().Time, 1.0f);
}

TEST_F(ManyTapStatesTest, TapShakeObjectsShakesItsObjectsWhileCurrent) {
    auto& log = SceneObject::Create("log").transform();
    auto& rock = Rock<level::TapShakeObjectsState>(1, [&log](level::TapShakeObjectsState& s) {
        // The null entry is skipped, so one shake is counted for two entries.
        s.ShakeObjects = {&log, nullptr};
    });
    auto& state = Current<level::TapShakeObjectsState>(rock);
    EXPECT_EQ(state.ShakeCount(), 1u);
    StepSeconds(1.6f, 0.05f);
    EXPECT_NE(log.localEulerAngles().z, 0.0f);
    rock.NextState();
    // Leaving the state drops its shakes, so the objects are not driven by a state that is no
    // longer current.
    EXPECT_EQ(state.ShakeCount(), 0u);
}

TEST_F(ManyTapStatesTest, AMoleGrowsOnEntryAndSinksOverTheInteractionTimeFromItsSize) {
    auto& hill = Rock<level::MoleState>(0);
    auto& mole = Current<level::MoleState>(hill);
    auto& own = mole.transform();
    // The first frame only notes the full size and sets the scale to 0, whatever its length.
    // Growth is measured from the next one: two frames of 0.25 s reach 0.5.
    Step(1, 0.25f);  // takes the full size and starts from 0
    EXPECT_EQ(mole.GetState(), level::MoleState::EState::Unearthing);
    EXPECT_FLOAT_EQ(own.localScale().x, 0);
    Step(2, 0.25f);
    EXPECT_NEAR(own.localScale().x, 0.5f, 1e-4);
    // The start cuts the growth short at 0.5, and sinking begins from that size and not from the
    // full one.
    hill.OnInteractionStarted();  // a worker starts while it grows
    EXPECT_EQ(mole.GetState(), level::MoleState::EState::Burying);
    int frames = 0;
    while (mole.GetState() == level::MoleState::EState::Burying && frames < 100) {
        Step(1, 0.1f);
        ++frames;
    }
    // Ten frames of 0.1 s are the full InteractionTime of 1 s, even though the mole was only half
    // grown.
    EXPECT_EQ(frames, 10);  // the whole interaction time, whatever the size
    EXPECT_NEAR(own.localScale().x, 0.5f, 1e-4);  // back at the size it had, its new full size
    hill.OnInteractionFinished(1);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"done"}));
}

}  // namespace
}  // namespace states_test
