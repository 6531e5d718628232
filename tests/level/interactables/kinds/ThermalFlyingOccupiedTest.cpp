/*
 * These tests drive three controllers through their timed or delayed changes: a thermometer that
 * fades, a rock that flies to a landing spot and a seat that is taken. Each test triggers the
 * change, checks what holds at once, then advances the level clock and checks what holds
 * afterwards. The order matters, because the fade, the landing and the move out of the occupied
 * state all need ticks to happen.
 */
#include "level/interactables/kinds/droppable/OccupiedStateController.h"
#include "level/interactables/kinds/incubator/ThermalForwardStateController.h"
#include "level/interactables/kinds/movers/FlyingStateController.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

class ThermalFlyingOccupiedTest : public KindsFixture {};

TEST_F(ThermalFlyingOccupiedTest, ThermalFadesAtItsLastTemperatureAndStillSteps) {
    BuildKindsLevel();
    // Six states leave room to step on after the three temperatures are used up.
    std::vector<std::function<level::BaseState&(SceneObject&)>> states(6, State<ProbeState>());
    auto& thermal = MakeInteractable<level::ThermalForwardStateController>(
        "Thermometer", {0, 0, 0}, states,
        [](level::ThermalForwardStateController& t, SceneObject&) { t.TemperatureStates = {"t0", "t1", "t2"}; });
    // The argument does not set the number of steps: finishes of 7, 1, 1 and 1 end at state index
    // 4, not further.
    thermal.OnInteractionFinished(7);
    thermal.OnInteractionFinished(1);
    EXPECT_FLOAT_EQ(thermal.GetFadeAlpha(), 1);
    thermal.OnInteractionFinished(1);
    // The third finish starts the fade, and 0.6 seconds are enough for the alpha to go from 1 to
    // 0.
    StepSeconds(0.6f, 0.1f);
    EXPECT_FLOAT_EQ(thermal.GetFadeAlpha(), 0);
    thermal.OnInteractionFinished(1);
    EXPECT_EQ(thermal.GetCurrentAnimation(), 3);
    EXPECT_EQ(thermal.GetCurrentStateIndex(), 4);
}

TEST_F(ThermalFlyingOccupiedTest, AFlyingObjectTakesItsLandingSpotAtOnceAndClearsItOnLanding) {
    auto& landing = AddWayPoint({6, 0, 0});
    BuildKindsLevel();
    auto& bush = MakeInteractable<level::StateController>("Bush", {6, 0, 0}, {State<ProbeState>()});
    bush.AttachToPath();
    // The reference reads null once the bush is destroyed, so it can be asked safely after the
    // landing.
    platform::engine::ObjectRef<SceneObject> bushObject = &bush.gameObject();
    auto& rock = MakeInteractable<level::FlyingStateController>(
        "Rock", {2, 0, 0}, {State<ProbeState>()},
        [](level::FlyingStateController& f, SceneObject&) { f.RemoveAllInPath = true; });
    const auto layer = rock.Layer;
    // The spot is reserved as soon as the target is set, while the rock is still at x = 2.
    rock.SetTargetPoint({6, 0, 0});
    EXPECT_TRUE(landing.IsAttached(&rock.gameObject()));
    EXPECT_FALSE(rock.IsInteractable());  // no taps during the flight
    Step(5, 0.1f);
    EXPECT_NE(bushObject.Get(), nullptr);  // removed on landing, not at the start
    StepSeconds(0.7f, 0.1f);
    EXPECT_EQ(bushObject.Get(), nullptr);
    EXPECT_TRUE(rock.IsInteractable());
    EXPECT_NEAR(rock.transform().position().x, 6, 1e-3);
    // Landing puts the rock one layer below the one it had before the flight.
    EXPECT_EQ(static_cast<int>(rock.Layer), static_cast<int>(layer) - 1);
}

TEST_F(ThermalFlyingOccupiedTest, AnOccupiedTargetIsReservedThroughItsState) {
    BuildKindsLevel();
    auto& plain = MakeInteractable<level::OccupiedStateController>("Plain", {0, 0, 0}, {State<ProbeState>()});
    EXPECT_TRUE(plain.IsOccupied());  // no occupied state: counts as taken
    auto& waiting = MakeInteractable<level::OccupiedStateController>(
        "Seat", {0, 0, 0},
        {State<level::OccupiedState>([](level::OccupiedState& s) { s.WaitForOccupied = true; }), State<ProbeState>()});
    EXPECT_FALSE(waiting.IsOccupied());
    EXPECT_FALSE(waiting.IsInteractable());
    // This call only marks the seat; the state index changes in the step that follows.
    waiting.Occupied();
    Step();  // the occupied state moves on in its next tick
    EXPECT_EQ(waiting.GetCurrentStateIndex(), 1);
}

}  // namespace
}  // namespace kinds_test
