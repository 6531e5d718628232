// The ambient decorations through frames of the host with a seeded random:
// the pterodactyl's rests and flights and its pause exemptions, the plants'
// sway, tint and scale, the bubbles' bursts, and the fog's tinted materials.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/decoration/ambient/Bubble.h"
#include "level/decoration/ambient/FogSkeletonMaterial.h"
#include "level/decoration/ambient/Plant.h"
#include "level/decoration/ambient/Pterodactyl.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using save::GameState;

// A state source whose answer is a plain field, so a test can switch the game state between frames
// without any game flow behind it.
class FixedState final : public app::IGameStateSource {
public:
    GameState GetCurrentState() const override { return state; }
    GameState state = GameState::Gameplay;
};

// Dependencies are passed to the components by hand through Construct. The container is here for
// its signal bus, on which the pause manager is built.
class AmbientDecorationsTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        container = std::make_unique<platform::di::DiContainer>();
        // The signal is declared before Build, and the pause manager takes the bus of the finished
        // container.
        container->DeclareSignal<app::GamePauseChangedSignal>();
        container->Build();
        pause = std::make_unique<app::GamePauseManager>(container->Bus());
    }
    void TearDown() override {
        // The components hold the pause manager and the state by reference, so they are destroyed
        // first. The manager goes next because it was given the container's bus.
        DestroyScenes();
        pause.reset();
        container.reset();
        HostFixture::TearDown();
    }
    // Builds a bird while its object is inactive, so fields and dependencies are in place when
    // activation starts it. The skeleton is handed back through the pointer, which must not be
    // null.
    level::Pterodactyl& Bird(level::Pterodactyl::EDirection direction, platform::anim::SkeletonAnimation** skeleton) {
        SceneObject& object = SceneObject::Create("Pterodactyl");
        object.SetActive(false);
        *skeleton = &object.AddComponent<platform::anim::SkeletonAnimation>();
        auto& bird = object.AddComponent<level::Pterodactyl>();
        bird.Direction = direction;
        bird.Speed = 10.0f;
        // Equal bounds take the chance out of the rest time: it is 5 seconds whatever the random
        // draw gives.
        bird.Setting.Time1 = bird.Setting.Time2 = 5.0f;
        bird.Setting.LeftBorder1 = {-20, 5, 0};
        bird.Setting.LeftBorder2 = {-20, 15, 0};
        bird.Setting.RightBorder1 = {20, 5, 0};
        bird.Setting.RightBorder2 = {20, 15, 0};
        bird.Construct(*pause, state, nullptr, *skeleton);
        object.SetActive(true);
        return bird;
    }
    // The condition is tested before each frame, so one that already holds returns 0. Running past
    // the limit returns -1, which the callers' range checks turn into a failure instead of an
    // endless loop.
    template <class F>
    float SecondsUntil(F done, float limit) {
        float seconds = 0;
        while (!done()) {
            Step();
            seconds += kDefaultDt;
            if (seconds > limit) return -1;
        }
        return seconds;
    }

    std::unique_ptr<platform::di::DiContainer> container;
    std::unique_ptr<app::GamePauseManager> pause;
    FixedState state;
};

// Follows one rest and one flight for each direction. A Left bird waits, appears at x = 20 and
// ends near x = -20; a Right bird does the reverse.
TEST_F(AmbientDecorationsTest, PterodactylRestsThenCrossesFromItsSideAndLandsExactly) {
    for (const auto direction : {level::Pterodactyl::EDirection::Left, level::Pterodactyl::EDirection::Right}) {
        platform::anim::SkeletonAnimation* skeleton = nullptr;
        level::Pterodactyl& bird = Bird(direction, &skeleton);
        const bool left = direction == level::Pterodactyl::EDirection::Left;
        EXPECT_EQ(skeleton->initialFlipX(), !left);
        const float rest = SecondsUntil([&] { return bird.GetState() == level::Pterodactyl::EState::Fly; }, 10.0f);
        EXPECT_NEAR(rest, 5.0f, 0.02f);
        // Read in the frame in which the state turned to Fly: the bird is exactly on its starting
        // border and has not advanced yet.
        EXPECT_FLOAT_EQ(bird.transform().position().x, left ? 20.0f : -20.0f);
        const float flight = SecondsUntil([&] { return bird.GetState() == level::Pterodactyl::EState::Stay; }, 10.0f);
        // The borders are 40 units apart and the speed is 10, so a level flight takes about 4
        // seconds and a slanted one longer. The bound leaves room for stopping 0.1 short, and it
        // also rejects the -1 of a timeout.
        EXPECT_GT(flight, 3.9f);
        // It rests where it came within 0.1 of the target.
        EXPECT_NEAR(bird.transform().position().x, left ? -20.0f : 20.0f, 0.1f);
        // The height is drawn between the two border points of a side, whose y values are 5 and
        // 15, so only the range can be checked.
        EXPECT_GE(bird.transform().position().y, 5.0f);
        EXPECT_LE(bird.transform().position().y, 15.0f);
    }
}

TEST_F(AmbientDecorationsTest, PausedBirdAndPlantsStopInPlayButNotInVictoryOrPreGameplay) {
    platform::anim::SkeletonAnimation* skeleton = nullptr;
    level::Pterodactyl& bird = Bird(level::Pterodactyl::EDirection::Left, &skeleton);
    SceneObject& object = SceneObject::Create("Fern");
    object.SetActive(false);
    auto& sprite = object.AddComponent<platform::engine::SpriteRenderer>();
    sprite.SetSprite("fern");
    auto& plant = object.AddComponent<level::Plant>();
    plant.Construct(*pause, state, &sprite);
    object.SetActive(true);
    // The 5 second rest is over and the bird is half a second into its flight. The three rounds
    // below add 0.9 seconds, well short of the flight's 4, so it can't land in the middle of a
    // check.
    StepSeconds(5.5f);
    ASSERT_EQ(bird.GetState(), level::Pterodactyl::EState::Fly);

    // {game state, moves while paused}
    for (const auto& [gameState, moves] :
         {std::pair{GameState::Gameplay, false}, std::pair{GameState::Victory, true}, std::pair{GameState::PreGameplay, true}}) {
        // The state is set before the pause begins, so whatever looks at it during the pause sees
        // the state under test.
        state.state = gameState;
        pause->SetGamePaused(true);
        const Vector3 at = bird.transform().position();
        const float skew = sprite.material().GetFloat("_Skew");
        StepSeconds(0.3f);
        // Bird and plant are compared with their values from just before the paused frames. The
        // same flag serves both, as they share the rule about which states ignore a pause.
        EXPECT_EQ(bird.transform().position() != at, moves) << static_cast<int>(gameState);
        EXPECT_EQ(sprite.material().GetFloat("_Skew") != skew, moves) << static_cast<int>(gameState);
        // Lifting the pause makes each round begin with a real change from running to paused.
        pause->SetGamePaused(false);
    }
    // The last round ran with movement allowed, so the skew belongs to the latest frame. It is the
    // sine of the real time and not a sum of steps, so a plant held by a pause jumps to the
    // current phase afterwards.
    EXPECT_FLOAT_EQ(sprite.material().GetFloat("_Skew"),
                    std::sin(platform::engine::Time::realtimeSinceStartup()) * plant.SkewAmount);
}

// Tint and scale are random, so twenty plants are drawn and checked against ranges. Even rounds
// have a scale range and odd rounds have none.
TEST_F(AmbientDecorationsTest, PlantTintAndScaleStayInTheirRangesAndWithoutSpriteItStaysStill) {
    for (int i = 0; i < 20; ++i) {
        SceneObject& object = SceneObject::Create("Fern");
        object.SetActive(false);
        auto& sprite = object.AddComponent<platform::engine::SpriteRenderer>();
        sprite.SetSprite("fern");
        auto& plant = object.AddComponent<level::Plant>();
        plant.RndColorAmount = 0.2f;
        plant.RndScaleAmount = i % 2 == 0 ? 0.4f : 0.0f;
        plant.IsRndFlip = true;
        plant.Construct(*pause, state, &sprite);
        object.SetActive(true);
        for (float channel : {sprite.color().r, sprite.color().g, sprite.color().b}) {
            // An amount of 0.2 may darken a channel from 1 to 0.8 at the lowest and never
            // brightens it. Alpha is left out of the tint.
            EXPECT_GE(channel, 0.8f);
            EXPECT_LE(channel, 1.0f);
        }
        EXPECT_FLOAT_EQ(sprite.color().a, 1.0f);
        const Vector3 scale = object.transform().localScale();
        if (i % 2 == 0) {
            // The amount is the full width of the range: 0.4 spreads as 0.2 to each side of 1. The
            // absolute value is needed because a flip makes x negative, and the small margin
            // absorbs float rounding.
            EXPECT_GE(std::fabs(scale.x), 0.8f - 1e-5f);
            EXPECT_LE(std::fabs(scale.x), 1.2f + 1e-5f);
        } else {
            EXPECT_EQ(scale, Vector3(1, 1, 1));  // never mirrored without a scale range
        }
    }
    // This plant gets neither a sprite nor a Construct call. Three frames must pass without
    // touching what isn't there, and IsNull reports that state.
    SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<platform::engine::SpriteRenderer>();
    auto& plant = bare.AddComponent<level::Plant>();
    Step(3);
    EXPECT_TRUE(plant.IsNull());
}

TEST_F(AmbientDecorationsTest, BubblesBurstAfterEachFreshDrawAndNeverPause) {
    SceneObject& object = SceneObject::Create("Pond");
    auto& animator = object.AddComponent<platform::engine::Animator>();
    auto& bubble = object.AddComponent<level::Bubble>();
    // The first two values bound the wait, and making them equal fixes it at 2 seconds. The third
    // becomes the animator's speed, as the check after Construct shows.
    bubble._settings = {2.0f, 2.0f, 1.5f};
    bubble.Construct(&animator);
    EXPECT_FLOAT_EQ(animator.speed(), 1.5f);
    // The pause stays on for the rest of the test, so both bursts happen in a paused game.
    pause->SetGamePaused(true);
    const float first = SecondsUntil([&] { return animator.playCount() == 1; }, 5.0f);
    EXPECT_NEAR(first, 2.0f, 0.05f);
    EXPECT_EQ(animator.currentState(), "Bubbles");
    // Counting starts again at the first burst, so another 2 seconds shows that the wait restarts
    // after each play.
    const float second = SecondsUntil([&] { return animator.playCount() == 2; }, 5.0f);
    EXPECT_NEAR(second, 2.0f, 0.05f);
}

TEST_F(AmbientDecorationsTest, FogTintsOnlyMaterialsWithBothPropertiesAndOnlyWithIsFog) {
    for (const bool isFog : {true, false}) {
        SceneObject& object = SceneObject::Create("Fog");
        auto& skeleton = object.AddComponent<platform::anim::SkeletonAnimation>();
        auto& fogged = object.AddComponent<platform::engine::MeshRenderer>();
        // Carries both properties the tint looks for. The child's renderer gets no such material
        // and stands for the ones that must be left alone.
        auto fogMaterial = std::make_shared<platform::engine::Material>("Skeleton/Fog");
        fogMaterial->SetColor("_Color", platform::engine::Color::white());
        fogMaterial->SetFloat("_EnableFogColor", 0.0f);
        fogged.SetSharedMaterial(fogMaterial);
        SceneObject& child = SceneObject::Create("Plain");
        child.SetParent(&object);
        auto& plain = child.AddComponent<platform::engine::MeshRenderer>();
        auto& fog = object.AddComponent<level::FogSkeletonMaterial>();
        fog.IsFog = isFog;
        fog.TintColor = platform::engine::Color(0.2f, 0.3f, 0.4f, 1);
        fog.Construct({&fogged, &plain});
        if (!isFog) {
            // With the flag off no replacement is registered, so the skeleton goes on drawing the
            // shared material.
            EXPECT_TRUE(skeleton.customMaterialOverride().empty());
            continue;
        }
        ASSERT_EQ(skeleton.customMaterialOverride().size(), 1u);
        // The tint goes to a copy that the skeleton draws in place of the original. The shared
        // material must stay white, since other objects may use the same instance.
        const auto copy = skeleton.DrawnMaterial(fogMaterial);
        ASSERT_NE(copy, fogMaterial);
        EXPECT_EQ(copy->GetColor("_Color"), fog.TintColor);
        EXPECT_FLOAT_EQ(copy->GetFloat("_EnableFogColor"), 1.0f);
        EXPECT_EQ(fogMaterial->GetColor("_Color"), platform::engine::Color::white());
        EXPECT_EQ(skeleton.DrawnMaterial(plain.sharedMaterial()), plain.sharedMaterial());
        int visited = 0;
        // The action reaches both renderers passed to Construct, including the one whose material
        // was not replaced.
        fog.SetRenderersAction([&](platform::engine::Renderer&) { ++visited; });
        EXPECT_EQ(visited, 2);
    }
}

}  // namespace
