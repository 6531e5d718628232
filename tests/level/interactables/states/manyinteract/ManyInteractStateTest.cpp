/*
 * These tests drive a state that counts taps while a worker is at work and reports to a tap bar
 * through signals. SetUp turns each bar signal into a line of text, and Bar() hands over the lines
 * since it was last asked, so every check covers only the steps just before it. Drum() builds a
 * controller with the tap state first and a probe state after it, which gives the controller
 * somewhere to move on to. Taps count only between the start of the interaction and completion.
 */
#include "level/interactables/kinds/manytap/ManyInteractController.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace states_test {
namespace {

using level::ManyInteractState;

// The state pointer follows the latest Drum() call, so a test that builds several drums talks to
// the newest one.
class ManyInteractStateTest : public StateFamilyFixture {
protected:
    // The level is built before subscribing, because the subscriptions are made on that level's
    // bus.
    void SetUp() override {
        BuildFamilyLevel();
        tokens.push_back(LevelBus().Subscribe<ui::TapableBarStartedSignal>([this](const ui::TapableBarStartedSignal& s) {
            bar.push_back("start " + std::to_string(s.Value) + "/" + std::to_string(s.MaxValue));
        }));
        tokens.push_back(LevelBus().Subscribe<ui::TapableBarUpdatedSignal>([this](const ui::TapableBarUpdatedSignal& s) {
            bar.push_back("update " + std::to_string(s.Value) + "/" + std::to_string(s.MaxValue));
        }));
        tokens.push_back(LevelBus().Subscribe<ui::TapableBarStopedSignal>(
            [this](const ui::TapableBarStopedSignal&) { bar.push_back("stop"); }));
    }
    template <class TController = level::StateController>
    TController& Drum(float threshold) {
        // The balance is captured by value in the builder below, so the lambda does not depend on
        // this local staying alive.
        auto balance = Balanced(threshold);
        auto& drum = MakeInteractable<TController>(
            "Drum", {0, 0, 0}, {State<ManyInteractState>([balance](ManyInteractState& s) {
                                    s.BalanceSettings = balance;
                                    s.AudioSettings.Finish = "done";
                                }),
                                State<ProbeState>()});
        // The tap state is first in the list, so it is the current one right after the build. The
        // cast would give null for a state of another type.
        state = dynamic_cast<ManyInteractState*>(drum.CurrentState());
        return drum;
    }
    // Reading also empties the log: after "stop" has been taken, the next call returns only newer
    // lines.
    std::vector<std::string> Bar() { return std::exchange(bar, {}); }

    ManyInteractState* state = nullptr;
    std::vector<std::string> bar;
};

TEST_F(ManyInteractStateTest, AWholeThresholdNeedsThatManyTapsWhileTheWorkerWorks) {
    auto& drum = Drum(3);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"stop"}));
    state->Tap();  // before the worker: ignored
    EXPECT_EQ(state->TapCount(), 0);
    EXPECT_FALSE(state->Tapping());

    // From here the worker is at work and taps count; the bar begins at 1 of 3.
    drum.OnInteractionStarted();
    EXPECT_TRUE(state->IsStarted());
    EXPECT_FALSE(state->IsEndInteraction());
    EXPECT_EQ(Bar(), (std::vector<std::string>{"start 1/3"}));
    Step(2);
    // The bar is sent again once per frame while work goes on, so two steps give two equal lines.
    EXPECT_EQ(Bar(), (std::vector<std::string>{"update 1/3", "update 1/3"}));

    state->Tap();
    EXPECT_TRUE(state->Tapping());
    EXPECT_FALSE(state->Tapping());  // asking clears it
    state->Tap();
    EXPECT_FALSE(state->IsEndInteraction());
    state->Tap();
    EXPECT_TRUE(state->IsCompleted());
    EXPECT_TRUE(state->IsEndInteraction());
    // No frame has passed since the last read, so this single line comes from the taps themselves.
    // The first two send nothing and the completing one sends an update with a maximum of 0.
    EXPECT_EQ(Bar(), (std::vector<std::string>{"update 1/0"}));
    state->Tap();  // after completion: ignored
    // Three accepted taps leave a count of 4, which fits a count that stands at 1 when work
    // starts. The taps before the start and after completion add nothing.
    EXPECT_EQ(state->TapCount(), 4);
    Step(2);
    EXPECT_TRUE(Bar().empty());  // no more resends once complete

    drum.OnInteractionFinished(1);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(Clips(), (std::vector<std::string>{"done"}));
}

TEST_F(ManyInteractStateTest, AThresholdBelowOneCompletesAtTheFirstTap) {
    // Neither 0 nor 0.5 asks for a whole tap, yet completion still waits for the first one.
    for (float threshold : {0.0f, 0.5f}) {
        Drum(threshold);
        state->OnInteractionStarted();
        state->Tap();
        EXPECT_TRUE(state->IsCompleted()) << threshold;
    }
}

TEST_F(ManyInteractStateTest, TheControllerMovesOnOnceCompleteAndEnteringAgainStartsOver) {
    auto& drum = Drum<level::ManyInteractController>(1);
    drum.OnInteractionStarted();
    state->Tap();
    drum.OnInteractionFinished(1);
    EXPECT_EQ(drum.GetCurrentStateIndex(), 1);
    // Going back to index 0 enters the same state object again, so the state pointer stays good
    // and the checks show that entry clears both the phase and the count.
    drum.SetState(0);
    EXPECT_EQ(state->GetState(), ManyInteractState::EState::None);
    EXPECT_EQ(state->TapCount(), 0);
}

}  // namespace
}  // namespace states_test
