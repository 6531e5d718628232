/*
 * Pins down how a controller moves through its states and what it tells the rest of the level
 * while doing so. Most tests build a controller over probe states, attach a Recorder to its own
 * bus and the level bus, call one transition or finish, and compare the recorded names in order.
 * The others look at ticking, costs, speed requests and waypoints. NextState and SetState are
 * checked separately because they differ in script events, in detaching and in what happens at the
 * end.
 */
#include "level/interactables/controller/StateController.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::StateController;

class StateControllerTest : public InteractableFixture {
protected:
    // Counts the signals of one controller's bus and of the level bus.
    struct Recorder {
        int stateChanged = 0, finished = 0;
        // Holds names from both buses in one list, so the order between a controller's own finish
        // signal and the level-wide ones can be compared.
        std::vector<std::string> level;
        std::vector<platform::signals::SubscriptionToken> tokens;
    };
    // The callbacks hold a reference to r, so the Recorder must stay in place while its tokens are
    // alive. Signals sent before this call, such as those during creation, are not recorded.
    void Record(StateController& controller, Recorder& r) {
        auto& own = controller.GetSignalBus();
        r.tokens.push_back(own.Subscribe<level::StateChangedSignal>([&r] { ++r.stateChanged; }));
        r.tokens.push_back(own.Subscribe<level::InteractionFinishedSignal>([&r] {
            ++r.finished;
            r.level.push_back("finished");
        }));
        auto& bus = LevelBus();
        r.tokens.push_back(bus.Subscribe<level::StateChangedGlobalSignal>([&r](const auto&) { r.level.push_back("global"); }));
        r.tokens.push_back(bus.Subscribe<level::InteractionFinishedGlobalSignal>(
            [&r](const auto&) { r.level.push_back("finishedGlobal"); }));
        r.tokens.push_back(bus.Subscribe<level::InteractableDeattachedSignal>([&r](const auto&) { r.level.push_back("detached"); }));
        r.tokens.push_back(bus.Subscribe<level::InteractableDestroyedSignal>([&r](const auto&) { r.level.push_back("destroyed"); }));
    }
    StateController& Make(int states, int start = 0) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        // The start index is set in configure, before injection, because the controller enters its
        // first state while it initialises.
        return MakeInteractable<StateController>("Tree", {0, 0, 0}, makers, [start](StateController& c, SceneObject& root) {
            c.StartState = start;
            AddFsm(root);
        });
    }
    // The cast result is dereferenced directly, so this is only for controllers whose state at
    // that index is a ProbeState.
    static ProbeState& Probe(StateController& c, int i) { return *dynamic_cast<ProbeState*>(c.States[i]); }
    static platform::fsm::StateMachineComponent& Fsm(StateController& c) {
        return *c.GetComponent<platform::fsm::StateMachineComponent>();
    }
};

TEST_F(StateControllerTest, InitializeEntersTheStartStateAndAnnouncesTheInteractable) {
    BuildLevel();
    std::vector<level::IInteractableTarget*> created;
    // Subscribed before Make, since the announcement is sent while the interactable is being
    // built.
    auto token = LevelBus().Subscribe<level::InteractableCreatedSignal>(
        [&](const level::InteractableCreatedSignal& s) { created.push_back(s.InteractableTarget); });
    auto& c = Make(3, 1);
    EXPECT_EQ(created, std::vector<level::IInteractableTarget*>{&c});
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    for (int i = 0; i < 3; ++i) {
        // With three states and start 1, only child 1 is active and only it has been entered; 0 is
        // not passed through on the way.
        EXPECT_EQ(Probe(c, i).gameObject().activeSelf(), i == 1) << i;
        EXPECT_EQ(Probe(c, i).enters, i == 1 ? 1 : 0) << i;
        // Taps on any state's collider reach the controller.
        auto* proxy = Probe(c, i).GetComponent<app::InputProxy>();
        ASSERT_NE(proxy, nullptr);
        // The proxy on each state's object points to the root, including the states that are
        // inactive now.
        EXPECT_EQ(proxy->Target.Get(), &c.gameObject());
    }
}

TEST_F(StateControllerTest, NextStateSignalsEventsAndTheEndOfTheLastState) {
    BuildLevel();
    auto& c = Make(2);
    Recorder r;
    Record(c, r);
    c.NextState();  // into the last state
    EXPECT_EQ(r.stateChanged, 1);
    EXPECT_EQ(r.level, (std::vector<std::string>{"global"}));
    // One step sends both script events, in this order.
    EXPECT_EQ(Events(Fsm(c)), (std::vector<std::string>{"STATE_CHANGED", "ON_RESOURCE_TASK_FINISHED"}));
    EXPECT_FALSE(Probe(c, 0).gameObject().activeSelf());
    EXPECT_TRUE(Probe(c, 1).gameObject().activeSelf());

    // The reference turns null when the object is destroyed, so it can be asked after the
    // controller is gone, which a plain pointer could not.
    platform::engine::ObjectRef<SceneObject> object = &c.gameObject();
    c.NextState();  // out of the last state: removed
    // Events accumulates over the whole test: the first two come from the step above. Leaving the
    // last state adds ON_RESOURCE_TASK_FINISHED twice and no STATE_CHANGED, as there is no new
    // state.
    EXPECT_EQ(Events(Fsm(c)), (std::vector<std::string>{"STATE_CHANGED", "ON_RESOURCE_TASK_FINISHED",
                                                        "ON_RESOURCE_TASK_FINISHED", "ON_RESOURCE_TASK_FINISHED"}));
    EXPECT_EQ(r.level, (std::vector<std::string>{"global", "destroyed"}));
    EXPECT_FALSE(c.IsInteractable());  // the last state no longer counts while the object lives out the frame
    // The controller already reports no object although the memory is still there until the frame
    // ends, so code that holds it as a target must expect null.
    EXPECT_EQ(c.GetGameObject(), nullptr);
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(StateControllerTest, SingleStateIsSpotLastAndPreLastAndNextStateRemovesIt) {
    BuildLevel();
    auto& c = Make(1);
    // With one state, index 0 counts as first, last and next to last at once, so code that tests
    // for one of these must expect the others to hold too.
    EXPECT_TRUE(c.IsSpotState());
    EXPECT_TRUE(c.IsLastState());
    EXPECT_TRUE(c.IsPreLastState());
    platform::engine::ObjectRef<SceneObject> object = &c.gameObject();
    c.NextState();
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(StateControllerTest, SetStateIgnoresBadIndicesAndSendsNoScriptEvent) {
    BuildLevel();
    auto& c = Make(3);
    Recorder r;
    Record(c, r);
    // With three states the valid indices are 0 to 2, so -1 and 3 are out of range; 0 is refused
    // because it is already the current state.
    for (int bad : {-1, 0, 3}) c.SetState(bad);
    EXPECT_EQ(r.stateChanged, 0);
    c.SetState(2);
    EXPECT_EQ(c.GetCurrentStateIndex(), 2);
    EXPECT_EQ(Probe(c, 0).exits, 1);
    EXPECT_EQ(Probe(c, 2).enters, 1);
    EXPECT_EQ(r.stateChanged, 1);
    EXPECT_EQ(r.level, (std::vector<std::string>{"global"}));
    // A jump sends the same signals as a step but leaves the visual state machine alone.
    EXPECT_TRUE(Events(Fsm(c)).empty());
}

TEST_F(StateControllerTest, LeavingAnAttachedStateDetachesInNextStateOnly) {
    BuildLevel();  // no waypoints: only the controller's own check can fire
    // The first state keeps its default and the second is not attached, so going from 0 to 1 is
    // the change that should detach.
    auto detached = [](ProbeState& s) { s.PathSettings.Attached = false; };
    auto make = [&] {
        return &MakeInteractable<StateController>("Rock", {0, 0, 0},
                                                  {State<ProbeState>(), State<ProbeState>(detached)});
    };
    // Two equal rocks, one stepped and one jumped, so the only difference between them is the
    // method that changes the state.
    StateController* stepped = make();
    StateController* jumped = make();
    Recorder a, b;
    Record(*stepped, a);
    stepped->NextState();
    // The detach signal goes out before the state change is announced.
    EXPECT_EQ(a.level, (std::vector<std::string>{"detached", "global"}));
    Record(*jumped, b);
    jumped->SetState(1);
    EXPECT_EQ(b.level, (std::vector<std::string>{"global"}));
    // Without waypoints the list still has one entry, and it is null; callers have to check the
    // entry and not just the size.
    EXPECT_EQ(jumped->GetWayPoints(), std::vector<level::WayPoint*>{nullptr});
}

TEST_F(StateControllerTest, FinishGoesToTheStateBetweenTheEventAndTheSignals) {
    BuildLevel();
    auto& c = Make(2);
    Recorder r;
    Record(c, r);
    std::vector<std::string> order;
    // Takes a copy of the events while the state is being finished, which shows what had been sent
    // by that moment.
    Probe(c, 0).onFinished = [&] { order = Events(Fsm(c)); };
    c.OnInteractionStarted();
    c.OnInteractionFinished(3);
    EXPECT_EQ(order, (std::vector<std::string>{"ON_INTERACTION_STARTED", "ON_INTERACTION_FINISHED"}));
    // The multiplier arrives at the state unchanged, and once only.
    EXPECT_EQ(Probe(c, 0).finishes, std::vector<int>{3});
    EXPECT_EQ(r.level, (std::vector<std::string>{"finished", "finishedGlobal"}));
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);  // the base controller does not step
}

TEST_F(StateControllerTest, TicksOnlyInGameplayUnpausedUnlessIgnoringTheGameState) {
    struct Case {
        save::GameState state;
        bool paused;
        bool ignoreGameState;
        bool ticks;
    };
    const std::vector<Case> cases = {
        {save::GameState::Gameplay, false, false, true},   {save::GameState::Gameplay, true, false, false},
        {save::GameState::PreGameplay, false, false, false}, {save::GameState::Victory, false, false, false},
        {save::GameState::PreGameplay, false, true, true},  {save::GameState::Victory, false, true, true},
        {save::GameState::Gameplay, true, true, false},
    };
    BuildLevel();
    // Each case builds its own controller, so the tick counts start from zero. Game state and
    // pause need no reset, as the next case sets both before it steps.
    for (const Case& test : cases) {
        auto& c = MakeInteractable<StateController>("T", {0, 0, 0}, {State<ProbeState>()},
                                                    [&](StateController& s, SceneObject&) {
                                                        s.IsIgnoreGameState = test.ignoreGameState;
                                                    });
        gameState.state = test.state;
        Pause().SetGamePaused(test.paused);
        Step(3);
        auto& probe = Probe(c, 0);
        EXPECT_EQ(probe.ticks, test.ticks ? 3 : 0) << static_cast<int>(test.state) << test.paused << test.ignoreGameState;
        // Each of the three frames goes to exactly one of Tick and PauseTick. The last case shows
        // that ignoring the game state does not override a pause.
        EXPECT_EQ(probe.pauseTicks, test.ticks ? 0 : 3) << static_cast<int>(test.state) << test.paused;
        platform::engine::Object::Destroy(&c.gameObject());
        // Destroy takes effect at the end of a frame, so one more step clears the old controller
        // away before the next case.
        Step();
    }
}

TEST_F(StateControllerTest, RequiredResourcesSubtractTheDiscountFromACopy) {
    BuildLevel();
    using level::EResourceType;
    using level::ResourceStack;
    auto balance = Balance();
    balance->Cost = {ResourceStack(3, EResourceType::Wood), ResourceStack(2, EResourceType::Food)};
    // The cost is 3 Wood and 2 Food, the discount 3 Wood and 5 Bone. Wood becomes 3 - 3 = 0 and
    // keeps its entry, Food stays 2, and Bone adds nothing because the cost has none.
    auto& c = MakeInteractable<StateController>("Hut", {0, 0, 0}, {State<DiscountState>([&](DiscountState& s) {
                                                    s.BalanceSettings = balance;
                                                    s.SetDiscount({ResourceStack(3, EResourceType::Wood),
                                                                   ResourceStack(5, EResourceType::Bone)});
                                                })});
    EXPECT_EQ(c.GetRequireResourceStack(),
              (level::ResourceStacks{ResourceStack(0, EResourceType::Wood), ResourceStack(2, EResourceType::Food)}));
    EXPECT_EQ(balance->Cost[0].ResourceCount, 3);  // the shared record is untouched
}

TEST_F(StateControllerTest, SpeedMultiplierAsksEveryRecoveringStateAndAnswersTheLast) {
    BuildLevel();
    auto& c = MakeInteractable<StateController>(
        "Well", {0, 0, 0},
        {State<RecoveringState>([](RecoveringState& s) { s.answer = true; }), State<ProbeState>(),
         State<RecoveringState>([](RecoveringState& s) { s.answer = false; })});
    // The first state says true and the last says false, so the result is false: a yes does not
    // end the round, and a later answer replaces it. The ProbeState in between is passed over.
    EXPECT_FALSE(c.TrySetSpeedMultiplier(2.0f));
    EXPECT_EQ(dynamic_cast<RecoveringState*>(c.States[0])->asked, std::vector<float>{2.0f});
    EXPECT_EQ(dynamic_cast<RecoveringState*>(c.States[2])->asked, std::vector<float>{2.0f});
}

TEST_F(StateControllerTest, FindsItsWayPointAndAttachesItselfThere) {
    // Both waypoints must exist before BuildLevel, which makes the level ready to collect them for
    // the path graph.
    auto& near = AddWayPoint({5, 0, 0});
    AddWayPoint({20, 0, 0});
    BuildLevel();
    auto& c = Make(1);
    (void)c;
    // At x = 6 the waypoint at 5 is 1 away and the one at 20 is 14 away, so the nearer one is
    // expected.
    auto& tree = MakeInteractable<StateController>("Tree2", {6, 0, 0}, {State<ProbeState>()});
    EXPECT_EQ(tree.GetWayPoint(), &near);
    EXPECT_TRUE(tree.CheckWayPoint(&near));
}

}  // namespace
}  // namespace interactables_test
