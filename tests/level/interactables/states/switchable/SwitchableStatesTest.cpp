/*
 * Runs states that slide an object between two ends, states that switch other controllers and
 * states that add to a level-wide total. A test builds its level, makes the interactables, drives
 * them through their controllers with OnInteractionStarted, OnInteractionFinished or SetState, and
 * then reads positions, state indexes, log entries or signals. Slides advance while time is
 * stepped, so the number of seconds between two calls is part of what is tested. Several checks
 * build on the state left by the ones before them and cannot be reordered freely.
 */
#include "level/interactables/kinds/storage/SwitchingBuilding.h"
#include "level/interactables/states/switchable/SwitchTargetState.h"
#include "level/interactables/states/switchable/SwitchableState.h"
#include "level/interactables/states/switchable/TotemState.h"
#include "level/workers/buildings/TotemManager.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::SwitchableState;
using level::SwitchTargetState;

class SwitchableStatesTest : public StatesFixture {};

// A bridge on two waypoints, one end at x 0 and the other at x 4; a work of 1 s.
TEST_F(SwitchableStatesTest, TheShuttleSlidesTowardsTheOtherEndOnceAndSnapsBack) {
    auto& far = AddWayPoint({4, 0, 0});
    auto& near = AddWayPoint({0, 0, 0});
    BuildStatesLevel();
    auto& graph = scene->Resolve<level::IPathGraph>();
    auto timed = Gives({});
    timed->InteractionTime = 1;
    auto shuttle = [timed](SwitchableState& s) {
        s.BalanceSettings = timed;
        s.AudioSettings.OnEnter = "enter";
    };
    auto& bridge = MakeInteractable<level::SwitchingBuilding>(
        "Bridge", {0, 0, 0}, {State<SwitchableState>(shuttle), State<SwitchableState>(shuttle)},
        [&](level::SwitchingBuilding&, SceneObject& root) {
            // Places the second state at x 4. The shuttle lambda sets no target, so this is where
            // the first state's NextStatePosition of (4, 0, 0) comes from.
            root.transform().GetChild(1).SetPosition({4, 0, 0});
            graph.ToggleGameObjectAttachment(&far, &root, true);
            graph.ToggleGameObjectAttachment(&near, &root, true);
        });
    auto& first = *dynamic_cast<SwitchableState*>(bridge.States[0]);
    auto& second = *dynamic_cast<SwitchableState*>(bridge.States[1]);
    EXPECT_EQ(first.NextStatePosition, Vector3(4, 0, 0));
    // Entering runs none of the base entry.
    EXPECT_EQ(Plays("enter"), 0);

    // The slide is sampled at half of its 1 s. The bounds 0.5 and 4 are wide, so they require
    // progress towards the far end without fixing the easing curve.
    bridge.OnInteractionStarted();
    StepSeconds(0.5f, 0.1f);
    const float halfway = first.transform().position().x;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 4.0f);
    // A second start while the slide plays makes no second slide.
    first.Moving();
    // Together with the first 0.5 s this makes 1.1 s, just past the work time. The slide has ended
    // by then and the object is back at x 0, not left at x 4.
    StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(first.IsMoving());
    EXPECT_EQ(first.transform().position(), Vector3(0, 0, 0));
    // The attachment has already passed to the second state when the slide ends, before the finish
    // below changes the controller's index.
    EXPECT_TRUE(second.PathSettings.Attached);
    EXPECT_FALSE(first.PathSettings.Attached);

    // A work beat makes no hop.
    first.Jump();
    Step(3, 0.1f);
    EXPECT_EQ(first.transform().position(), Vector3(0, 0, 0));

    bridge.OnInteractionFinished(1);
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 1);
    EXPECT_EQ(Plays("enter"), 0);
    second.Moving();
    StepSeconds(0.5f, 0.1f);
    EXPECT_LT(second.transform().position().x, 3.5f);
    // Leaving mid-slide puts the object back where it was entered.
    bridge.OnInteractionFinished(1);
    // Checked once right after leaving and again after a further second, longer than the rest of
    // the slide, so a slide that was still running would show up.
    EXPECT_EQ(second.transform().position(), Vector3(4, 0, 0));
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(second.transform().position(), Vector3(4, 0, 0));
}

class SwitchTargetStateTest : public SwitchableStatesTest {
protected:
    // Makes a controller with the given number of plain states and moves it to the wanted one, so
    // a test can begin in the middle or on the last state.
    level::StateController& Target(const std::string& name, int states, int current = 0) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> made;
        for (int i = 0; i < states; ++i) made.push_back(State<level::BaseState>());
        auto& target = MakeInteractable<level::StateController>(name, {0, 0, 0}, made);
        target.SetState(current);
        return target;
    }
    // Makes a one-state switch over the targets. A customState of 0 or more is the index the
    // targets are set to, and -1 advances each of them by one. The list may hold null entries.
    level::StateController& Switch(int customState, std::vector<level::StateController*> targets) {
        return MakeInteractable<level::StateController>(
            "Switch", {0, 0, 0}, {State<SwitchTargetState>([=](SwitchTargetState& s) {
                s._customState = customState;
                s._targets = targets;
            })});
    }
};

TEST_F(SwitchTargetStateTest, AFinishSetsEveryTargetToTheIndexOrAdvancesEach) {
    BuildStatesLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& four = Target("Four", 4);
    auto& already = Target("Already", 4, 2);
    auto& short2 = Target("Short", 2);
    // One finish covers four cases: "Four" goes from 0 to 2, "Already" stays at 2, the null entry
    // is passed over, and "Short" has no index 2 and stays at 0. A bad entry must not stop the
    // ones after it.
    auto& indexed = Switch(2, {&four, &already, nullptr, &short2});
    indexed.OnInteractionFinished(1);
    EXPECT_EQ(four.GetCurrentStateIndex(), 2);
    EXPECT_EQ(already.GetCurrentStateIndex(), 2);
    EXPECT_EQ(short2.GetCurrentStateIndex(), 0);
    EXPECT_EQ(indexed.GetCurrentStateIndex(), 0);
    // Filtering by the switch's own path keeps log entries from other objects out of the count.
    int logged = 0;
    for (const auto& entry : log->entries) {
        if (entry.message.find("/Switch/Switch_state0") != std::string::npos) ++logged;
    }
    EXPECT_EQ(logged, 2);  // the empty entry and the short target

    auto& last = Target("Last", 2, 1);
    // Advancing past the last state destroys the object, so the plain reference "last" must not be
    // used after the finish. ObjectRef can still be asked and then gives null.
    platform::engine::ObjectRef<SceneObject> lastObject(&last.gameObject());
    auto& advancing = Switch(-1, {&four, &short2, &last});
    advancing.OnInteractionFinished(1);
    Step(1);
    // "Four" and "Short" carry on from where the indexed switch left them, 2 to 3 and 0 to 1.
    EXPECT_EQ(four.GetCurrentStateIndex(), 3);
    EXPECT_EQ(short2.GetCurrentStateIndex(), 1);
    EXPECT_EQ(lastObject.Get(), nullptr);
}

class TotemStateTest : public kinds_test::RealWorkersFixture {};

TEST_F(TotemStateTest, EachEntryAddsItsValueToTheLevelTotal) {
    BuildWorkersLevel();
    LevelBus().DeclareSignal<level::TotemEffectStartedSignal>();
    level::TotemManager totems(LevelBus(), Workers());
    auto fired = Record<level::TotemEffectStartedSignal>();
    auto& worker = NewWorker(1);
    Workers().RegisterWorker(worker);
    auto& totem = MakeInteractable<level::StateController>(
        "Totem", {0, 0, 0},
        {State<level::BaseState>(), State<level::TotemState>([](level::TotemState& s) {
             s.TotemType = level::ETotemType::Speed;
             s.BalanceSettings = Balance(0.5f);
         })});
    // The totem stands in its plain state 0 here, so nothing has been added yet.
    EXPECT_TRUE(fired->empty());
    totem.SetState(1);
    ASSERT_EQ(fired->size(), 1u);
    EXPECT_EQ(fired->back().TotemType, level::ETotemType::Speed);
    EXPECT_FLOAT_EQ(fired->back().Value, 0.5f);
    // The factor starts from 1, and 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(totems.GetFactor(level::ETotemType::Speed), 1.5f);
    EXPECT_FLOAT_EQ(worker.GetMovementMultiplier(), 1.5f);
    // Leaving the state takes nothing back. Entering it again adds another 0.5, which makes 1 +
    // 0.5 + 0.5 = 2.0 for the manager and for the worker already registered.
    totem.SetState(0);
    totem.SetState(1);
    EXPECT_EQ(fired->size(), 2u);
    EXPECT_FLOAT_EQ(totems.GetFactor(level::ETotemType::Speed), 2.0f);
    EXPECT_FLOAT_EQ(worker.GetMovementMultiplier(), 2.0f);
    // The manager is a local that the container does not know, so the test has to dispose of it
    // itself.
    totems.Dispose();
}

}  // namespace
}  // namespace states_test
