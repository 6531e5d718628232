#include "tests/support/AudioRig.h"
#include "level/interactables/components/controllers/SpawnTargetResourcesController.h"
#include "level/interactables/components/lamps/TimerLampController.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::SpawnTargetResourcesController;

class SmallControllersTest : public InteractableFixture {};

TEST_F(SmallControllersTest, SpawnTargetChoosesEachOpenPairOnceAndSkipsTheRest) {
    BuildLevel();
    // 0 before the block, 1 and 2 choosable, 3 behind the block, 4 last.
    std::vector<std::function<level::BaseState&(SceneObject&)>> makers(5, State<ProbeState>());
    auto& c = MakeInteractable<SpawnTargetResourcesController>("Nest", {0, 0, 0}, makers);
    auto state = [&](int i) { return dynamic_cast<level::BaseState*>(c.States[i]); };
    c.SpawnResourcesPairs = {{state(1), level::EResourceType::Wood, false}, {state(2), level::EResourceType::Food, false}};
    c.FirstNonChoosableState = 3;

    c.TargetResource = level::EResourceType::Food;
    c.NextState();
    EXPECT_EQ(c.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(c.SpawnResourcesPairs[1].IsComplete);
    c.NextState();  // after a chosen state: behind the block
    EXPECT_EQ(c.GetCurrentStateIndex(), 3);

    c.SetState(0);
    c.NextState();  // Food was chosen already: no open pair
    EXPECT_EQ(c.GetCurrentStateIndex(), 3);
    c.SetState(0);
    c.TargetResource = level::EResourceType::Bone;  // matches nothing
    c.NextState();
    EXPECT_EQ(c.GetCurrentStateIndex(), 3);
}

TEST_F(SmallControllersTest, TimerLampStopsItsSoundAfterTheDelayAndRestartsOnReentry) {
    test_support::AudioRig audio;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<app::GameStateChangedSignalPtr>();
    gameState.state = save::GameState::Menu;
    auto& object = SceneObject::Create("Lamp");
    auto& lamp = object.AddComponent<level::TimerLampController>();
    lamp.AudioClip = "Lamp/Hum";
    lamp._stopTimerDelay = 0.5f;
    lamp.Construct(bus, gameState, &audio.Manager());
    EXPECT_FALSE(lamp.IsSoundPlaying());

    // The state change arrives as the game manager fires it.
    bus.Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::PreGameplay, save::GameState::Menu}));
    EXPECT_TRUE(lamp.IsSoundPlaying());
    StepSeconds(0.3f);
    lamp.SetLampsState(save::GameState::PreGameplay);  // again: sound and timer restart
    EXPECT_EQ(audio.PlayCount(), 2);
    StepSeconds(0.3f);
    EXPECT_TRUE(lamp.IsSoundPlaying());
    StepSeconds(0.3f);
    EXPECT_FALSE(lamp.IsSoundPlaying());

    lamp.SetLampsState(save::GameState::BoosterApplying);
    lamp.SetLampsState(save::GameState::Gameplay);  // leaving the sound states stops it at once
    EXPECT_FALSE(lamp.IsSoundPlaying());

    lamp._stopTimerDelay = 0;
    lamp.SetLampsState(save::GameState::PreGameplay);
    EXPECT_FALSE(lamp.IsSoundPlaying());  // stopped in the frame it started
    EXPECT_EQ(audio.PlayCount(), 4);
    platform::engine::Object::DestroyImmediate(&object);  // before its bus goes
}

}  // namespace
}  // namespace interactables_test
