/*
 * Fires input-down signals on the level bus and checks where a tap ends up: as a finished
 * interaction, in an armed hammer's callback, as a cancelled bonus, with another component on the
 * object, or nowhere. The tests build their interactables in code through the shared fixture and
 * listen on two buses: the controller's own bus for finished interactions and the level bus for
 * bonus and worker-drag signals. BuildLevel has to run before a tap, because Tap fires on the
 * container's bus.
 */
#include "level/interactables/input/InputHandler.h"
#include "level/interactables/providers/IAdditionalTarget.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "level/interactables/states/tap/TapableState.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::InputHandler;
using level::StateController;

// Plays another component on the same object that receives the taps the interactable itself leaves
// alone.
class CountingTarget : public platform::engine::Behaviour, public level::IAdditionalTarget {
public:
    void OnTap() override { ++taps; }
    int taps = 0;
};

// Taps that the handler settles without the task system.
class InputHandlerTest : public InteractableFixture {
protected:
    void Tap(SceneObject& object, bool priority = false) {
        // The tap goes through the level bus with the touched object and the priority flag, so the
        // handler's own subscription is exercised along with its decision.
        LevelBus().Fire(app::InputDownSignal{&object, priority});
    }
    static InputHandler& Handler(StateController& c) { return *c.GetComponent<InputHandler>(); }
    static ProbeState& Probe(StateController& c, int i) { return *dynamic_cast<ProbeState*>(c.States[i]); }
};

TEST_F(InputHandlerTest, ATapStateIsFinishedOnlyByATapOnTheObjectOrItsCurrentState) {
    BuildLevel();
    auto& c = MakeInteractable<StateController>(
        "Bell", {0, 0, 0}, {State<level::TapableState>(), State<level::TapableState>(), State<ProbeState>()});
    std::vector<int> finished;
    // Stores the state index at the moment of the signal, so the expected {0, 0} shows that two
    // taps counted and that the first did not move the controller on.
    auto token = c.GetSignalBus().Subscribe<level::InteractionFinishedSignal>([&] { finished.push_back(c.GetCurrentStateIndex()); });
    Tap(*c.States[1]->GetGameObject());  // a state that is not current
    EXPECT_TRUE(finished.empty());
    Tap(*c.States[0]->GetGameObject());  // the current state's object
    Tap(c.gameObject());
    EXPECT_EQ(finished, (std::vector<int>{0, 0}));
    // State 2 is not current either, so this tap adds nothing and the size stays 2.
    Tap(*c.States[2]->GetGameObject());
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(InputHandlerTest, GameStatePauseAndTheInputFlagGateTaps) {
    struct Case {
        save::GameState state;
        bool paused;
        bool inputAvailable;
        bool hammer;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {save::GameState::Gameplay, false, true, false, true},
        {save::GameState::Gameplay, true, true, false, false},
        {save::GameState::Gameplay, false, false, false, false},
        {save::GameState::PreGameplay, false, true, false, false},  // not the tap that starts the level
        {save::GameState::Menu, false, true, false, false},
        {save::GameState::Gameplay, true, true, true, true},  // the hammer works in pause
    };
    BuildLevel();
    // Each case gets a new bell, so a hammer armed in one case cannot carry over into the next.
    for (const Case& test : cases) {
        // A cost makes the bell a hammer target.
        auto cost = std::make_shared<level::BalanceSettings>();
        cost->Cost = {level::ResourceStack(1, level::EResourceType::Wood)};
        auto& c = MakeInteractable<StateController>(
            "Bell", {0, 0, 0}, {State<level::TapableState>([cost](level::TapableState& s) { s.BalanceSettings = cost; })});
        int finished = 0, hammered = 0;
        auto token = c.GetSignalBus().Subscribe<level::InteractionFinishedSignal>([&] { ++finished; });
        gameState.state = test.state;
        Pause().SetGamePaused(test.paused);
        c.InputToggle(test.inputAvailable);
        if (test.hammer) Handler(c).StartBonus([&] { ++hammered; });
        Tap(c.gameObject());
        EXPECT_EQ(finished + hammered, test.accepted ? 1 : 0)
            << static_cast<int>(test.state) << test.paused << test.inputAvailable << test.hammer;
        // With a hammer the callback takes the place of the finish: the last case needs hammered 1
        // and a sum of 1, so finished must be 0.
        EXPECT_EQ(hammered, test.hammer && test.accepted ? 1 : 0);
        // Pause and game state belong to the level and not to the bell, so they are put back
        // before the next bell is built.
        Pause().SetGamePaused(false);
        gameState.state = save::GameState::Gameplay;
        platform::engine::Object::DestroyImmediate(&c.gameObject());
    }
}

TEST_F(InputHandlerTest, ArmedHammerAppliesOnlyWhereTheBonusIsAvailable) {
    BuildLevel();
    // The state refuses the hammer, so the armed callback must not run when the rock is tapped.
    auto& c = MakeInteractable<StateController>(
        "Rock", {0, 0, 0}, {State<ProbeState>([](ProbeState& s) { s.IsHammerBonusAviable = false; })});
    int hammered = 0, cancelled = 0;
    auto cancel = LevelBus().Subscribe<meta::CancelBonusSignal>([&] { ++cancelled; });
    Handler(c).StartBonus([&] { ++hammered; });
    Tap(c.gameObject());
    EXPECT_EQ(hammered, 0);
    EXPECT_EQ(cancelled, 0);  // an armed hammer is not cancelled by its own interactable
    Handler(c).StopBonus();
    // Once disarmed, the same tap on the same object does send the cancel signal, which takes the
    // count from 0 to 1.
    Tap(c.gameObject());
    EXPECT_EQ(cancelled, 1);
}

TEST_F(InputHandlerTest, AStartedManyInteractStateTakesTheTapAndAnInertObjectPassesIt) {
    BuildLevel();
    auto& many = MakeInteractable<StateController>("Drum", {0, 0, 0}, {State<level::ManyInteractState>()});
    auto* state = dynamic_cast<level::ManyInteractState*>(many.States[0]);
    // The state takes taps for itself once it is started, so the start has to come before the tap.
    many.OnInteractionStarted();
    Tap(many.gameObject());
    EXPECT_EQ(state->TapCount(), 2);  // 1 for the worker's start, 1 for the tap

    auto& inert = MakeInteractable<StateController>(
        "Statue", {0, 0, 0}, {State<ProbeState>([](ProbeState& s) { s.Interactable = false; })},
        [](StateController&, SceneObject& root) { root.AddComponent<CountingTarget>(); });
    Tap(inert.gameObject());
    EXPECT_EQ(inert.GetComponent<CountingTarget>()->taps, 1);
}

TEST_F(InputHandlerTest, ATapWhileAWorkerIsDraggedEndsTheDragFirst) {
    BuildLevel();
    auto& c = MakeInteractable<StateController>("Bell", {0, 0, 0}, {State<level::TapableState>()});
    int dropped = 0, finished = 0;
    auto drop = LevelBus().Subscribe<app::WorkerDropedSignal>([&] { ++dropped; });
    auto done = c.GetSignalBus().Subscribe<level::InteractionFinishedSignal>([&] { ++finished; });
    // The signal alone is enough to begin a drag as far as the handler is concerned; no worker
    // object is needed.
    LevelBus().Fire(app::WorkerDragedSignal{});
    Tap(c.gameObject());
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(finished, 1);
    // The first tap already ended the drag, so this one must not send a second drop.
    Tap(c.gameObject());
    EXPECT_EQ(dropped, 1);
}

}  // namespace
}  // namespace interactables_test
