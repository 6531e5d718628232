/*
 * Checks four handlers that tie a skeleton's playback to production: three follow the round bar's
 * start, speed and stop signals, and one follows the interaction calls on its state. StateWith
 * puts the handler under test on a new state with a 5 s clip, Start fires the bar signal for that
 * state, and Entry reads the resulting speed and position from track 0. Signals carry the state's
 * address, so a handler reacts to its own state's bar and ignores others on the same bus. Expected
 * speeds come from clip length / production time * bar speed, except where a handler uses a fixed
 * speed.
 */
#include "level/interactables/states/handlers/SkeletonAnimationAndSpriteProducingHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationProducingHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationWhileProducingHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationWorkerProducingHandler.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/states/handlers/SkeletonStatesFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::BaseState;

class ProducingHandlersTest : public SkeletonStatesFixture {
protected:
    // A state whose object carries a 5 s "work" animation and the handler THandler.
    template <class THandler>
    BaseState& StateWith(std::function<void(SceneObject&)> more = {}) {
        // The optional setup is captured by copy, so the builder does not depend on the lifetime
        // of the parameter.
        auto& controller = MakeInteractable<level::StateController>(
            "Mill" + std::to_string(count++), {0, 0, 0}, {[more](SceneObject& object) -> BaseState& {
                auto& state = object.AddComponent<BaseState>();
                if (more) more(object);
                // Searches inactive children too and adds the default skeleton only if the setup
                // brought none; a second one would make Entry's lookup ambiguous.
                if (object.GetComponentInChildren<platform::anim::SkeletonAnimation>(true) == nullptr) {
                    Skeleton(object, {{"work", 5.0f}}, "work");
                }
                // Comes last, so the skeleton and sprite are already there when the handler is
                // attached.
                object.AddComponent<THandler>();
                return state;
            }});
        return *dynamic_cast<BaseState*>(controller.States.front());
    }
    static platform::anim::TrackEntry& Entry(BaseState& state) {
        // Dereferences without a check: the skeleton needs a designer animation, otherwise track 0
        // is empty. Inactive objects are included because a handler may hide the look.
        return *Track0(*state.GetComponentInChildren<platform::anim::SkeletonAnimation>(true));
    }
    void Start(BaseState& state, float time, float speed) {
        // The same time goes into both time fields, so the bar starts with its full duration
        // ahead.
        LevelBus().Fire(ui::RoundBarStartSignal{&state, EResourceType::Wood, time, time, speed});
    }
    int count = 0;
};

TEST_F(ProducingHandlersTest, OnePassLastsTheProductionTimeAtTheBarsSpeedAndAStopRewinds) {
    BuildSkeletonLevel();
    auto& state = StateWith<level::SkeletonAnimationProducingHandler>();
    auto& other = StateWith<level::SkeletonAnimationProducingHandler>();
    Step(1);
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);

    Start(state, 10.0f, 2.0f);
    // 5 s clip / 10 s production * speed 2 = 1.
    EXPECT_FLOAT_EQ(Entry(state).timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Entry(state).trackTime(), 0.001f);
    EXPECT_EQ(Entry(other).timeScale(), 0.0f);
    Step(30, 0.1f);
    // 30 frames of 0.1 s at scale 1 add 3 s to the starting 0.001.
    EXPECT_NEAR(Entry(state).trackTime(), 3.001f, 1e-3f);

    LevelBus().Fire(ui::RoundBarSpeedChangedSignal{&state, 1.0f});
    // 5 / 10 * 1 = 0.5; the production time from the start signal is still in use.
    EXPECT_FLOAT_EQ(Entry(state).timeScale(), 0.5f);
    LevelBus().Fire(ui::RoundBarStopSignal{&other});
    // A stop for another state's bar must not touch this one.
    EXPECT_FLOAT_EQ(Entry(state).timeScale(), 0.5f);

    LevelBus().Fire(ui::RoundBarStopSignal{&state});
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Entry(state).trackTime(), 0.001f);
}

TEST_F(ProducingHandlersTest, ABarStartedWithNoTimeLeftLeavesTheAnimationStanding) {
    BuildSkeletonLevel();
    auto& state = StateWith<level::SkeletonAnimationProducingHandler>();
    Step(1);
    // A zero time has no usable quotient in 5 / 0, so the scale has to stay 0.
    Start(state, 0.0f, 1.0f);
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);
    LevelBus().Fire(ui::RoundBarSpeedChangedSignal{&state, 3.0f});
    // A later speed change does not set the clip going either.
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);
    Step(10);
    EXPECT_FLOAT_EQ(Entry(state).trackTime(), 0.001f);
}

TEST_F(ProducingHandlersTest, TheStillPictureShowsWhileTheStateDoesNotProduce) {
    BuildSkeletonLevel();
    SceneObject* look = nullptr;
    platform::engine::SpriteRenderer* sprite = nullptr;
    auto& state = StateWith<level::SkeletonAnimationAndSpriteProducingHandler>([&](SceneObject& object) {
        look = &Child(object, "look");
        Skeleton(*look, {{"work", 5.0f}}, "work");
        sprite = &Child(object, "still").AddComponent<platform::engine::SpriteRenderer>();
        // Starts disabled so that the enabled sprite after the first frame is the handler's doing.
        sprite->SetEnabled(false);
    });
    Step(1);
    EXPECT_FALSE(look->activeSelf());
    EXPECT_TRUE(sprite->enabled());

    Start(state, 10.0f, 1.0f);
    EXPECT_TRUE(look->activeSelf());
    EXPECT_FALSE(sprite->enabled());
    EXPECT_FLOAT_EQ(Entry(state).timeScale(), 0.5f);

    LevelBus().Fire(ui::RoundBarStopSignal{&state});
    EXPECT_FALSE(look->activeSelf());
    EXPECT_TRUE(sprite->enabled());
    // The look is hidden again, yet its entry can still be read and has been rewound.
    EXPECT_FLOAT_EQ(Entry(state).trackTime(), 0.001f);
}

TEST_F(ProducingHandlersTest, TheWhileProducingAnimationRunsAtNormalSpeedAndStopsWhereItStands) {
    BuildSkeletonLevel();
    auto& state = StateWith<level::SkeletonAnimationWhileProducingHandler>();
    Step(1);
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);
    Start(state, 10.0f, 4.0f);
    // The bar's time and speed are ignored here; the scaled formula would give 5 / 10 * 4 = 2.
    EXPECT_EQ(Entry(state).timeScale(), 1.0f);
    struct Case {
        float speed, scale;
    };
    // The magnitude of the speed decides, not its sign: 0.0005 and -0.0009 count as standing,
    // -0.002 as running. The last case leaves the clip running for the steps below.
    for (const Case& c : {Case{0.0005f, 0.0f}, Case{-0.002f, 1.0f}, Case{-0.0009f, 0.0f}, Case{3.0f, 1.0f}}) {
        LevelBus().Fire(ui::RoundBarSpeedChangedSignal{&state, c.speed});
        EXPECT_EQ(Entry(state).timeScale(), c.scale) << c.speed;
    }
    Step(30, 0.1f);
    const float at = Entry(state).trackTime();
    LevelBus().Fire(ui::RoundBarStopSignal{&state});
    Step(10, 0.1f);
    // Unlike the scaled handler, a stop keeps the position, about 3 s here, instead of rewinding.
    EXPECT_FLOAT_EQ(Entry(state).trackTime(), at);
    EXPECT_GT(at, 2.9f);
}

TEST_F(ProducingHandlersTest, TheWorkerAnimationRunsAtDoubleSpeedOnlyWhileAWorkerIsAtWork) {
    BuildSkeletonLevel();
    auto& state = StateWith<level::SkeletonAnimationWorkerProducingHandler>();
    auto& handler = *state.GetComponent<level::SkeletonAnimationWorkerProducingHandler>();
    Step(1);
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);
    state.OnInteractionStarted();
    Step(1, 0.5f);
    EXPECT_EQ(handler.GetState(), level::SkeletonAnimationWorkerProducingHandler::EState::Start);
    // Twice normal speed, with no bar signal involved.
    EXPECT_EQ(Entry(state).timeScale(), 2.0f);
    Step(1, 0.5f);
    // Only the second frame has moved the clip, 0.5 s * 2 = 1 s on top of 0.001; the first one
    // just set the speed.
    EXPECT_NEAR(Entry(state).trackTime(), 1.001f, 1e-4f);
    state.OnInteractionFinished(1);
    Step(1, 0.5f);
    EXPECT_EQ(Entry(state).timeScale(), 0.0f);
    // Taken after the frame in which the handler stops the clip, so any movement within that frame
    // is not counted.
    const float at = Entry(state).trackTime();
    Step(4, 0.5f);
    EXPECT_FLOAT_EQ(Entry(state).trackTime(), at);
}

}  // namespace
}  // namespace states_test
