/*
 * Checks controllers that stay in a state over several taps, depend on other objects in the level,
 * or share its resources. The tests create the controllers and the objects they rely on first,
 * then change the game state to PreGameplay where handlers or supply matter. After that they
 * finish interactions or step frames and read the state index. Tiger and incubator also show how
 * availability, hints and outlines follow from what else stands in the level.
 */
#include "level/interactables/kinds/incubator/IncubatorController.h"
#include "level/interactables/kinds/manytap/ManyInteractController.h"
#include "level/interactables/kinds/manytap/ManyTapController.h"
#include "level/interactables/kinds/manytap/TigerStateController.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace kinds_test {
namespace {

using level::ResourceStack;

class ManyTapKindsTest : public KindsFixture {};

TEST_F(ManyTapKindsTest, AManyTapStateKeepsTheObjectUntilItsLastTap) {
    BuildKindsLevel();
    auto& c = MakeInteractable<level::ManyTapController>(
        "Rock", {0, 0, 0}, {WithBalance<level::ManyTapState>(Balance(3)), State<ProbeState>()});
    std::vector<int> states;
    // Each pass is one complete interaction. With a balance of 3 the first two leave the rock in
    // state 0 and the third moves it to state 1, hence 0, 0, 1.
    for (int i = 0; i < 3; ++i) {
        c.OnInteractionStarted();
        c.OnInteractionFinished(1);
        states.push_back(c.GetCurrentStateIndex());
    }
    EXPECT_EQ(states, (std::vector<int>{0, 0, 1}));
}

TEST_F(ManyTapKindsTest, AFailedManyInteractStateStartsOverAndACompletedOneMovesOn) {
    BuildKindsLevel();
    auto& c = MakeInteractable<level::ManyInteractController>(
        "Totem", {0, 0, 0}, {WithBalance<level::ManyInteractState>(Balance(2)), State<ProbeState>()});
    // Taps go to the state itself, while starting and finishing go through the controller, so the
    // test can finish an interaction with too few taps.
    auto& state = *dynamic_cast<level::ManyInteractState*>(c.CurrentState());
    c.OnInteractionStarted();
    // One tap does not meet the balance of 2, so the first finish leaves the controller in state
    // 0. One more tap is enough for the second finish to move it on.
    state.Tap();
    c.OnInteractionFinished(1);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    state.Tap();
    c.OnInteractionFinished(1);
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
}

TEST_F(ManyTapKindsTest, TheTigerIsWorkableOnlyWhileAHandlerIsInItsSecondState) {
    BuildKindsLevel();
    // The tiger is created before the handler, so a search made at its creation would miss it. The
    // list is read only after the change to PreGameplay.
    auto& lonely = MakeInteractable<level::TigerStateController>("Tiger", {0, 0, 0}, {State<ProbeState>()});
    auto& handler = MakeInteractable<level::StateController>("BowlHandler", {0, 0, 0},
                                                             {State<ProbeState>(), State<ProbeState>()});
    // The lower-case name must not match. If it did, the tiger would have two handlers instead of
    // one.
    MakeInteractable<level::StateController>("handler", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    ChangeGameState(save::GameState::PreGameplay);
    ASSERT_EQ(lonely.GetHandlers().size(), 1u);  // the name match is case-sensitive
    EXPECT_FALSE(lonely.IsInteractable());
    EXPECT_FALSE(lonely.IsAvailable());
    // Index 1 is the handler's second state. The tiger's answers follow it at once, with no frame
    // stepped in between.
    handler.SetState(1);
    EXPECT_TRUE(lonely.IsInteractable());
    EXPECT_TRUE(lonely.IsAvailable());
    handler.SetState(0);
    EXPECT_FALSE(lonely.IsShowingOutline());
}

TEST_F(ManyTapKindsTest, IncubatorsShareTheLevelsSupplyAndCycleBackToTheirFirstState) {
    BuildKindsLevel();
    auto egg = Costing({ResourceStack(1, level::EResourceType::Bone)});
    auto makeIncubator = [&](const std::string& name) -> level::IncubatorController& {
        return MakeInteractable<level::IncubatorController>(
            name, {0, 0, 0}, {WithBalance<ProbeState>(egg), State<ProbeState>(), State<ProbeState>()});
    };
    auto& first = makeIncubator("Nest");
    auto& second = makeIncubator("Nest2");
    // The only source of bones gives 2, and each incubator needs 1 for a cycle. Both report the
    // same level-wide count, so one cycle of the first lowers it from 2 to 1 for the second as
    // well.
    MakeInteractable<level::StateController>(
        "Bones", {0, 0, 0}, {WithBalance<ProbeState>(Costing({}, {ResourceStack(2, level::EResourceType::Bone)}))});
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(first.GetCountRes(), 2);
    EXPECT_TRUE(first.IsShowingOutline());
    gameState.state = save::GameState::Gameplay;
    first.OnInteractionFinished(1);  // into the target state: its timer moves it on by itself
    EXPECT_EQ(first.GetCurrentStateIndex(), 1);
    // The timeout keeps its default here, and 1.6 s is enough for it to run out and bring the
    // incubator back to state 0 instead of on to state 2.
    StepSeconds(1.6f, 0.05f);
    EXPECT_EQ(first.GetCurrentStateIndex(), 0);
    EXPECT_EQ(first.GetCountRes(), 1);
    EXPECT_EQ(second.GetCountRes(), 1);
}

// The first frame in which the frame times add up to the timeout moves it on,
// though neither the timeout nor the frame time is exact in a float.
TEST_F(ManyTapKindsTest, AnIncubatorLeavesItsTargetStateInTheFrameThatReachesItsTimeout) {
    struct Case {
        float timeout;
        float dt;
        int frames;
    };
    // The expected frames are timeout divided by frame time: 1.55 / 0.05 = 31, 0.3 / 0.1 = 3, 1 /
    // (1/60) = 60 and 0.5 / 0.25 = 2. In the last case both numbers are exact in binary; in the
    // others a tiny remainder could otherwise cost an extra frame.
    const Case cases[] = {{1.55f, 0.05f, 31}, {0.3f, 0.1f, 3}, {1.0f, 1.0f / 60.0f, 60}, {0.5f, 0.25f, 2}};
    BuildKindsLevel();
    gameState.state = save::GameState::Gameplay;
    int made = 0;
    for (const Case& test : cases) {
        auto& nest = MakeInteractable<level::IncubatorController>(
            "Nest" + std::to_string(made++), {0, 0, 0}, {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
        // Set before the interaction finishes, so it is in place when the target state starts its
        // timer.
        nest.Timeout = test.timeout;
        nest.OnInteractionFinished(1);
        ASSERT_EQ(nest.GetCurrentStateIndex(), 1);
        int frames = 0;
        // The cap ends the loop if the incubator never leaves, and the frame count then fails the
        // check.
        while (nest.GetCurrentStateIndex() == 1 && frames < 1000) {
            Step(1, test.dt);
            ++frames;
        }
        EXPECT_EQ(frames, test.frames) << test.timeout << " s in frames of " << test.dt << " s";
        EXPECT_EQ(nest.GetCurrentStateIndex(), 0);
    }
}

TEST_F(ManyTapKindsTest, AnIncubatorWithoutSupplyOffersNothing) {
    BuildKindsLevel();
    auto& nest = MakeInteractable<level::IncubatorController>(
        "Nest", {0, 0, 0},
        {WithBalance<ProbeState>(Costing({ResourceStack(1, level::EResourceType::Bone)})), State<ProbeState>()});
    // Nothing in this level gives a bone, so the cost of 1 cannot be met once play is being
    // prepared.
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_FALSE(nest.IsInteractable());
    EXPECT_FALSE(nest.IsShowingHint());
    EXPECT_FALSE(nest.IsShowingOutline());
}

}  // namespace
}  // namespace kinds_test
