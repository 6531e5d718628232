// The waiting and goal states: waiting for other interactables, for stock
// counts and free workers, goal icons and events, and blocking or freeing
// another interactable.

#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "level/interactables/states/waiting/GoalProviderState.h"
#include "level/interactables/states/waiting/WaitResourceCountState.h"
#include "level/interactables/states/waiting/WaitTargetsState.h"
#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/Object.h"
#include "tests/level/interactables/states/waiting/TaskLevelStatesFixture.h"

#include <gtest/gtest.h>

namespace waiting_test {
namespace {

using level::Condition;
using level::StateController;

// Puts a waiting state on a level and checks what makes it open or move on: other objects' state
// changes, stock and worker signals, a finished piece of work, or a cleared target. Waiting, Goal
// and Toggle each put a probe state after the state under test, so the current index tells whether
// it has been left. The level is built first, in SetUp or through Build, and the helpers add
// objects to it. A change seen without a step in between came from a signal, a direct call or
// entering the state.
class WaitingStatesTest : public TaskLevelStatesFixture {
protected:
    void SetUp() override {
        Line(4);
        BuildTaskLevel();
    }
    // Makes an object with nothing but probe states, for use as a target or as a source of state
    // changes. It starts at index 0, so with three states the last index is 2.
    StateController& Plain(const std::string& name, int states = 3) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> list;
        for (int i = 0; i < states; ++i) list.push_back(WithBalance<ProbeState>(Costing({})));
        return MakeInteractable<StateController>(name, {3, 0, 0}, list);
    }
    // A waiting state followed by a probe.
    template <class TState>
    StateController& Waiting(const std::string& name, std::function<void(TState&)> setup) {
        return MakeInteractable<StateController>(name, {1, 0, 0},
                                                 {State<TState>(setup), WithBalance<ProbeState>(Costing({}))});
    }
    static std::shared_ptr<level::BalanceSettings> CountCost(ResourceStacks cost, int workers = 1) {
        auto balance = Costing(std::move(cost), workers);
        balance->WorkerType = level::EWorkerType::Worker;
        return balance;
    }
};

// ---- WaitTargetsState ----

TEST_F(WaitingStatesTest, TargetsReachedBeforeEnteringCountOnlyAtTheNextStateChange) {
    auto& done = Plain("Done");
    // Done stands at index 1, the required one, before the gate is made, so the gate hears no
    // change that would report it.
    done.NextState();
    auto& gate = Waiting<level::WaitTargetsState>("Gate", [&](level::WaitTargetsState& s) {
        s.BalanceSettings = Costing({});
        s.TargetStateControllers = {{&done, 1}};
    });
    auto& state = StateAt(gate, 0);
    EXPECT_FALSE(state.Interactable);
    // Frames alone do not make the gate look at its targets again; a state change somewhere in the
    // level does.
    Step(3);
    EXPECT_FALSE(state.Interactable);
    Plain("Other").NextState();  // any change in the level
    EXPECT_TRUE(state.Interactable);
}

TEST_F(WaitingStatesTest, AllTargetsMustReachTheirStatesAndLeavingPushesEachOn) {
    auto& first = Plain("First");
    auto& second = Plain("Second", 4);
    auto& gate = Waiting<level::WaitTargetsState>("Gate", [&](level::WaitTargetsState& s) {
        s.BalanceSettings = Costing({});
        // Each pair is an object and the index it has to reach. Second gets four states so that it
        // can still be pushed on from 2 to 3.
        s.TargetStateControllers = {{&first, 1}, {&second, 2}};
    });
    auto& state = StateAt(gate, 0);
    first.NextState();
    second.NextState();
    EXPECT_FALSE(state.Interactable);
    second.NextState();
    EXPECT_TRUE(state.Interactable);

    gate.NextState();  // served and left
    EXPECT_EQ(first.GetCurrentStateIndex(), 2);
    EXPECT_EQ(second.GetCurrentStateIndex(), 3);
}

TEST_F(WaitingStatesTest, ARemovedTargetFailsTheWaitForGood) {
    auto& target = Plain("Target", 2);
    auto& gate = Waiting<level::WaitTargetsState>("Gate", [&](level::WaitTargetsState& s) {
        s.BalanceSettings = Costing({});
        // The target already stands at the required 0, so its removal is what keeps the gate shut
        // at the next state change.
        s.TargetStateControllers = {{&target, 0}};
    });
    target.SafeDestroy();
    Step(2);
    Plain("Other").NextState();
    EXPECT_FALSE(StateAt(gate, 0).Interactable);
    gate.NextState();  // leaving skips the removed target
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
}

TEST_F(WaitingStatesTest, TargetsThatCanNeverPassAreLoggedWithTheScenePath) {
    auto& target = Plain("Target", 2);
    auto& gate = Waiting<level::WaitTargetsState>("Gate", [&](level::WaitTargetsState& s) {
        s.BalanceSettings = Costing({});
        // Target 0 is null and Target 1 asks for index 5 of an object whose indices are 0 and 1.
        // The numbers in the log are places in this list.
        s.TargetStateControllers = {{nullptr, 0}, {&target, 5}};
    });
    EXPECT_EQ(Errors("/Gate/Gate_state0", "Target 0"), 1);
    EXPECT_EQ(Errors("/Gate/Gate_state0", "Target 1"), 1);
    // The null entry is skipped on leaving, while the real target is pushed from 0 to 1 even
    // though its required index is out of reach.
    gate.NextState();
    EXPECT_EQ(target.GetCurrentStateIndex(), 1);
}

// ---- WaitResourceCountState ----

struct CountCase {
    // Read as stock, condition, cost: with More, cost 3 and stock 4 the test is 4 > 3 and passes,
    // while stock 3 does not.
    Condition condition;
    int cost;
    int stock;
    bool passes;
};
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << "condition " << static_cast<int>(c.condition) << ", cost " << c.cost << ", stock " << c.stock;
}

class ConditionTableTest : public WaitingStatesTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ConditionTableTest, TheStateAdvancesWhenTheStockPassesTheCondition) {
    const CountCase c = GetParam();
    // A free worker has to be there, since the state also waits for one; without it the passing
    // rows would stay at index 0 as well.
    FakeWorker();
    Stock().Push({ResourceStack(c.stock, EResourceType::Wood)});
    auto& well = Waiting<level::WaitResourceCountState>("Well", [&](level::WaitResourceCountState& s) {
        s.BalanceSettings = CountCost({ResourceStack(c.cost, EResourceType::Wood)});
        s.Condition = c.condition;
    });
    EXPECT_EQ(well.GetCurrentStateIndex(), c.passes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionTableTest,
    ::testing::Values(CountCase{Condition::More, 3, 2, false}, CountCase{Condition::More, 3, 3, false},
                      CountCase{Condition::More, 3, 4, true}, CountCase{Condition::MoreOrEqual, 3, 2, false},
                      CountCase{Condition::MoreOrEqual, 3, 3, true}, CountCase{Condition::MoreOrEqual, 3, 4, true},
                      CountCase{Condition::Equal, 3, 2, false}, CountCase{Condition::Equal, 3, 3, true},
                      CountCase{Condition::Equal, 3, 4, false}, CountCase{Condition::LessOrEqual, 3, 2, true},
                      CountCase{Condition::LessOrEqual, 3, 3, true}, CountCase{Condition::LessOrEqual, 3, 4, false},
                      CountCase{Condition::Less, 3, 2, true}, CountCase{Condition::Less, 3, 3, false},
                      CountCase{Condition::Less, 3, 4, false},
                      // A zero cost with Equal: only an empty stock passes.
                      CountCase{Condition::Equal, 0, 0, true}, CountCase{Condition::Equal, 0, 1, false}));

TEST_F(WaitingStatesTest, TheCountWaitsForFreeWorkersOfItsOwnType) {
    auto& worker = FakeWorker();
    // The cost of 0 is met by the empty stock, which leaves the busy worker as the one thing
    // holding the state back.
    worker.state = level::EWorkerState::Busy;
    auto& well = Waiting<level::WaitResourceCountState>("Well", [&](level::WaitResourceCountState& s) {
        s.BalanceSettings = CountCost({ResourceStack(0, EResourceType::Wood)});
    });
    EXPECT_EQ(well.GetCurrentStateIndex(), 0);
    worker.state = level::EWorkerState::Free;  // freed without telling anyone
    auto& other = FakeWorker(level::EWorkerType::Witch);
    // The first worker is free by now, so a new count would pass; the Witch event shows that no
    // count is made for another type.
    LevelBus().Fire(level::WorkerFreeSignal{&other});
    EXPECT_EQ(well.GetCurrentStateIndex(), 0);  // another type's event is not heard
    LevelBus().Fire(level::WorkerMovedToHomeSignal{&worker});
    EXPECT_EQ(well.GetCurrentStateIndex(), 1);
}

TEST_F(WaitingStatesTest, AStockChangeAloneIsEnoughToAdvance) {
    FakeWorker();
    auto& well = Waiting<level::WaitResourceCountState>("Well", [&](level::WaitResourceCountState& s) {
        s.BalanceSettings = CountCost({ResourceStack(3, EResourceType::Wood)});
        s.Condition = Condition::MoreOrEqual;
    });
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    EXPECT_EQ(well.GetCurrentStateIndex(), 0);
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    EXPECT_EQ(well.GetCurrentStateIndex(), 1);
    Stock().Push({ResourceStack(1, EResourceType::Wood)});  // left: no second advance
    EXPECT_EQ(well.GetCurrentStateIndex(), 1);
}

TEST_F(WaitingStatesTest, ACountWithoutBalanceOrWithAnUnknownConditionIsLoggedAndWaits) {
    FakeWorker();
    auto& bare = Waiting<level::WaitResourceCountState>("Bare", [](level::WaitResourceCountState&) {});
    auto& odd = Waiting<level::WaitResourceCountState>("Odd", [&](level::WaitResourceCountState& s) {
        s.BalanceSettings = CountCost({});
        // 9 lies outside the named conditions, so the state logs it and stays, even though a free
        // worker is present.
        s.Condition = static_cast<Condition>(9);
    });
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    EXPECT_EQ(bare.GetCurrentStateIndex(), 0);
    EXPECT_EQ(odd.GetCurrentStateIndex(), 0);
    EXPECT_EQ(Errors("/Bare/Bare_state0", "No balance settings"), 1);
    EXPECT_EQ(Errors("/Odd/Odd_state0", "Unknown condition 9"), 1);
}

// ---- GoalProviderState ----

class RecordingGoalEffect : public level::GoalEffectMapEntity {
public:
    void PlayEffect() override { ++plays; }
    int plays = 0;
};

class GoalProviderTest : public TaskLevelStatesFixture {
protected:
    // Called by the tests rather than from SetUp, so that one of them can change the profile's
    // level group before the container is built.
    void Build() {
        Line(4);
        BuildTaskLevel();
        events = std::make_shared<std::vector<std::string>>();
        tokens.push_back(LevelBus().Subscribe<level::GoalEventSignalPtr>(
            [this](const level::GoalEventSignalPtr& s) { events->push_back(s->String); }));
    }
    // A state giving three wood, then the goal state.
    StateController& Goal(std::function<void(level::GoalProviderState&)> setup) {
        // The goal state's own balance gives nothing; the three units it counts come from the
        // state before it.
        auto gives = Costing({});
        gives->Give = {ResourceStack(3, EResourceType::Wood)};
        return MakeInteractable<StateController>(
            "Hut", {1, 0, 0},
            {WithBalance<ProbeState>(gives), State<level::GoalProviderState>([setup](level::GoalProviderState& s) {
                 s.BalanceSettings = Costing({});
                 if (setup) setup(s);
             }),
             WithBalance<ProbeState>(Costing({}))},
            [](StateController& c, SceneObject&) { c.GoalTag = "hut"; });
    }
    std::shared_ptr<std::vector<std::string>> events;
};

TEST_F(GoalProviderTest, ThreeGivenUnitsFlyThreeIconsAQuarterSecondApart) {
    Build();
    auto& hut = Goal({});
    hut.NextState();
    EXPECT_EQ(flyingGoals.Drops().size(), 1u);  // the first at once
    // Icons start at 0, 0.25 and 0.5 s: at 0.2 s there is one, at 0.3 s two and at 0.55 s three.
    StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(flyingGoals.Drops().size(), 1u);
    StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(flyingGoals.Drops().size(), 2u);
    StepSeconds(0.25f, 0.05f);
    ASSERT_EQ(flyingGoals.Drops().size(), 3u);
    for (const auto& drop : flyingGoals.Drops()) EXPECT_EQ(drop.Tag, "hut");
    StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(flyingGoals.Drops().size(), 3u);
    EXPECT_TRUE(events->empty());
}

TEST_F(GoalProviderTest, WorkersCarryingTheYieldHomeFlyNoIcons) {
    // Set before Build; in group A the same yield flies no icon, while group D, the fixture's
    // setting, flies three.
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::A);
    Build();
    auto& hut = Goal({});
    hut.NextState();
    StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(flyingGoals.Drops().empty());
}

TEST_F(GoalProviderTest, TheDroppedIconCountsItsEventWhenItLands) {
    Build();
    auto* effect = &SceneObject::Create("Flag").AddComponent<RecordingGoalEffect>();
    auto& hut = Goal([effect](level::GoalProviderState& s) {
        s.CountOnEnter = false;
        s.IsGoalEvent = true;
        s.IsGoalDropInUi = true;
        // The null entry must be passed over while the other effect still plays.
        s.GoalCompleteEffects = {effect, nullptr};
    });
    hut.NextState();
    EXPECT_TRUE(flyingGoals.Drops().empty());  // counted after the work, not on entering
    hut.OnInteractionFinished(1);
    EXPECT_EQ(*events, std::vector<std::string>{"hut"});  // the plain event at once
    EXPECT_EQ(effect->plays, 1);
    // Just before landing the second event is still missing; after 1.5 s in all it has come and
    // nothing is in flight.
    StepSeconds(0.7f, 0.05f);  // the straight flight takes 0.8 s
    EXPECT_EQ(events->size(), 1u);
    StepSeconds(0.8f, 0.05f);
    EXPECT_EQ(*events, (std::vector<std::string>{"hut", "hut"}));
    EXPECT_EQ(flyingGoals.Drops().size(), 4u);  // three for the units, one for the event
    EXPECT_FALSE(FlyingGoals().IsInProgress());
}

// ---- BlockObjectToggleState ----

class BlockToggleTest : public WaitingStatesTest {
protected:
    // Both states stay off the walk graph, so only the toggle announces path changes.
    StateController& Toggle(StateController* target, bool block) {
        return MakeInteractable<StateController>(
            "Toggle", {1, 0, 0},
            {State<level::BlockObjectToggleState>([target, block](level::BlockObjectToggleState& s) {
                 s.BalanceSettings = Costing({});
                 s.PathSettings.Attached = false;
                 s._targetObject = target;
                 s._blockObjectToggle = block;
             }),
             State<ProbeState>([](ProbeState& s) {
                 s.BalanceSettings = Costing({});
                 s.PathSettings.Attached = false;
             })});
    }
};

TEST_F(BlockToggleTest, FreeingTurnsTheTargetTappableAndMovesOnAtOnce) {
    auto& target = Plain("Target");
    // Blocked by hand first, so that the true read below shows the toggle's work.
    StateAt(target, 0).Interactable = false;
    int pathChanges = 0;
    // Subscribed before the toggle is made, because freeing happens on entering, with no step in
    // between; a later subscription would miss the signal.
    tokens.push_back(LevelBus().Subscribe<level::PathChangedSignal>([&pathChanges] { ++pathChanges; }));
    auto& toggle = Toggle(&target, false);
    EXPECT_TRUE(StateAt(target, 0).Interactable);
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 1);
    EXPECT_EQ(pathChanges, 1);
}

TEST_F(BlockToggleTest, BlockingWaitsUntilTheTargetsTaskIsGone) {
    Home({0, 0, 0});
    FakeWorker();  // takes the task and keeps it
    auto& target = Plain("Target");
    // The wait below depends on this task being there, so a refused push ends the test.
    ASSERT_TRUE(Tasks().TryPushTask(target, level::ETaskPriority::Low, false));
    auto& toggle = Toggle(&target, true);
    Step(5);
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 0);
    // While the toggle waits, the target stays tappable; the block is put on once the task has
    // gone.
    EXPECT_TRUE(StateAt(target, 0).Interactable);
    ASSERT_TRUE(Tasks().TryCancelTask(target, true));
    Step(2);
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(dynamic_cast<level::BaseState*>(target.CurrentState())->Interactable);
}

TEST_F(BlockToggleTest, BlockingARegrowingTargetWaitsUntilItHasRegrown) {
    auto& tree = MakeInteractable<StateController>(
        "Tree", {3, 0, 0}, {State<level::RestoreableState>([](level::RestoreableState& s) {
            auto balance = Costing({});
            // Sets a regrowth of 2 s: after 1.0 s the toggle still waits, and after 2.5 s in all
            // it has blocked the tree and moved on.
            balance->FloatParam0 = 2;
            s.BalanceSettings = balance;
            for (const char* look : {"grown", "stump"}) SceneObject::Create(look).transform().SetParent(&s.transform());
        })});
    // Starting and finishing by hand puts the tree into regrowth without a worker or a task, so
    // regrowth is what the toggle waits for.
    tree.OnInteractionStarted();
    tree.OnInteractionFinished(1);
    auto& restoreable = *dynamic_cast<level::RestoreableState*>(tree.CurrentState());
    ASSERT_FALSE(restoreable.IsReady());
    auto& toggle = Toggle(&tree, true);
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 0);
    StepSeconds(1.5f, 0.1f);
    EXPECT_TRUE(restoreable.IsReady());
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(restoreable.Interactable);
}

TEST_F(BlockToggleTest, AMissingTargetIsLoggedAndTheStateStays) {
    // With no target there is nothing to block; three frames later the state has not moved on and
    // the message has been logged once, not once a frame.
    auto& toggle = Toggle(nullptr, true);
    Step(3);
    EXPECT_EQ(toggle.GetCurrentStateIndex(), 0);
    EXPECT_EQ(Errors("/Toggle/Toggle_state0", "No target interactable"), 1);
}

}  // namespace
}  // namespace waiting_test
