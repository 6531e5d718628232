// A lamp controller on an interactable through a level's game states: which
// lamps are lit, which pictures they hide, and when the sound plays.

#include "tests/support/AudioRig.h"
#include "level/interactables/components/lamps/Lamp.h"
#include "level/interactables/components/lamps/LampController.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::Lamp;
using save::GameState;

// Drives one lamp controller through the game states of a level and compares lamps, picture and
// sound after each change. Build comes first in a test: it binds the recording audio manager, sets
// LevelLoading and fills the raw pointers below, which are null before it. ChangeGameState is then
// the input, and the results are read back from the active flags of the lamp objects, the enabled
// flag of the renderer and the counters of the audio rig. The pointers refer to components of
// scene objects, so those under the lighthouse must not be used once it is destroyed.
class LampsTest : public KindsFixture {
protected:
    // The state is set before the interactable is made, so the controller comes up in
    // LevelLoading, where the first test expects dark lamps and no play.
    void Build() {
        BuildKindsLevel([this](platform::di::DiContainer& c) { c.Bind<fx::AudioManager>().FromInstance(audio.Manager()); });
        gameState.state = GameState::LevelLoading;
        lighthouse = &MakeInteractable<level::StateController>(
            "Lighthouse", {0, 0, 0}, {State<ProbeState>()}, [this](level::StateController&, SceneObject& root) {
                controller = &root.AddComponent<level::LampController>();
                controller->AudioClip = "Lamp/Hum";
                auto& house = Child(root, "house");
                picture = &house.AddComponent<platform::engine::SpriteRenderer>();
                hiding = &Child(house, "hiding").AddComponent<Lamp>();
                onTop = &Child(house, "onTop").AddComponent<Lamp>();
                // Both lamps under house have the same SpriteRenderer above them; this flag is
                // what sets them apart.
                onTop->IsDisableParent = false;
                // Its parent is the root, which gets no SpriteRenderer here, so this lamp covers
                // the case of having no picture to hide.
                bare = &Child(root, "bare").AddComponent<Lamp>();
                auto& spare = Child(root, "spare");
                spareLamp = &spare.AddComponent<Lamp>();
                spare.SetActive(false);  // not searched
            });
    }
    static SceneObject& Child(SceneObject& parent, const char* name) {
        auto& child = SceneObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // A lit lamp is one whose own object is active. The order is hiding, onTop, bare, the same as
    // in the expected vectors.
    std::vector<bool> Lit() const {
        return {hiding->gameObject().activeSelf(), onTop->gameObject().activeSelf(), bare->gameObject().activeSelf()};
    }

    test_support::AudioRig audio;
    level::StateController* lighthouse = nullptr;
    level::LampController* controller = nullptr;
    platform::engine::SpriteRenderer* picture = nullptr;
    Lamp* hiding = nullptr;
    Lamp* onTop = nullptr;
    Lamp* bare = nullptr;
    Lamp* spareLamp = nullptr;
};

TEST_F(LampsTest, LampsAndSoundFollowTheGameStatesOfOneLevel) {
    Build();
    // The lamps are expected in the order Build added them, with the one below the inactive object
    // left out.
    EXPECT_EQ(controller->GetLamps(), (std::vector<Lamp*>{hiding, onTop, bare}));
    EXPECT_EQ(hiding->parentRenderer(), picture);
    EXPECT_EQ(bare->parentRenderer(), nullptr);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(audio.PlayCount(), 0);

    struct Case {
        GameState state;
        bool lit;
        bool sound;
        int plays;
    };
    // The steps run on one controller, so their order matters and plays is a running total.
    // Gameplay ends the first sound, Victory lights the lamps without starting one, and so the
    // last PreGameplay has to begin play number 2.
    const Case steps[] = {
        {GameState::BoosterApplying, true, true, 1},
        {GameState::PreGameplay, true, true, 1},  // the sound goes on, not restarted
        {GameState::Gameplay, false, false, 1},
        {GameState::Victory, true, false, 1},
        {GameState::GameOver, false, false, 1},
        {GameState::PreGameplay, true, true, 2},
    };
    for (const Case& step : steps) {
        ChangeGameState(step.state);
        SCOPED_TRACE(static_cast<int>(step.state));
        // The parentheses give three copies of step.lit; braces would be read as a list of two
        // elements.
        EXPECT_EQ(Lit(), (std::vector<bool>(3, step.lit)));
        EXPECT_EQ(picture->enabled(), !step.lit);  // only the hiding lamp takes the picture away
        EXPECT_EQ(controller->IsSoundPlaying(), step.sound);
        EXPECT_EQ(audio.PlayCount(), step.plays);
    }
    // Build switched this object off, so finding it still off after six state changes shows that
    // the controller did not light it.
    EXPECT_FALSE(spareLamp->gameObject().activeSelf());
    ASSERT_EQ(audio.Playing().size(), 1u);
    EXPECT_TRUE(audio.Playing()[0].IgnorePause);  // plays on while the game is paused
}

TEST_F(LampsTest, AnEndedSoundStillBlocksANewPlayUntilStoppedAndDestructionStopsIt) {
    Build();
    ChangeGameState(GameState::BoosterApplying);
    ASSERT_EQ(audio.Playing().size(), 1u);
    // The sound is stopped through the manager, behind the controller's back. The controller still
    // counts its sound as started, so PreGameplay leaves the total at 1.
    audio.Manager().Stop(audio.Playing()[0].Player);  // the clip ran out by itself
    ChangeGameState(GameState::PreGameplay);
    EXPECT_EQ(audio.PlayCount(), 1);

    // Gameplay is a state without sound, which makes the controller let go of the ended play; the
    // next BoosterApplying can then start the second one.
    ChangeGameState(GameState::Gameplay);
    ChangeGameState(GameState::BoosterApplying);
    EXPECT_EQ(audio.PlayCount(), 2);
    platform::engine::Object::DestroyImmediate(&lighthouse->gameObject());
    EXPECT_TRUE(audio.Playing().empty());
    ChangeGameState(GameState::PreGameplay);  // no longer listening
    EXPECT_EQ(audio.PlayCount(), 2);
}

}  // namespace
}  // namespace kinds_test
