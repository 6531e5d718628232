// The animation states and the state animation handlers come up by name
// from scene data with their designer fields; a field of the wrong kind
// names itself.

#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/animation/AnimationQueueState.h"
#include "level/interactables/states/animation/FadeInBaseState.h"
#include "level/interactables/states/animation/LastFarmTruckState.h"
#include "level/interactables/states/handlers/AccumulatorStepAnimationHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationPauseIdleHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationRacoonInTrash.h"
#include "level/interactables/states/handlers/SkeletonAnimationWaitInteractHandler.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace animation_test {
namespace {

using platform::engine::SceneObject;

// Each test writes component data as text, loads it into one object and looks at the components
// that come out, so the type and field names in the data are part of what is checked.
class AnimationSceneDataTest : public interactables_test::InteractableFixture {
protected:
    // Wraps the given components in a template with a single inactive object and makes an instance
    // of it without a parent. The argument is one or more JSON objects separated by commas,
    // without the outer brackets, which are added here.
    SceneObject& Load(const std::string& components) {
        auto prefab = platform::engine::Template::Parse(
            R"({"objects": [{"name": "Holder", "active": false, "components": [)" + components + "]}]}", "anim");
        return platform::engine::Object::Instantiate(prefab, nullptr);
    }
    // Finds the component by its C++ class, which ties the type name in the data to the class it
    // is meant to create.
    template <class T>
    static T& Get(SceneObject& object) {
        auto* found = object.GetComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(AnimationSceneDataTest, EveryKindIsMadeByNameWithItsFields) {
    // All kinds sit on the same object. The entries that carry only a type have no fields to
    // compare and are not looked up later; for them the test shows that loading gets through.
    auto& object = Load(R"(
        {"type": "FadeInBaseState", "Time": 2, "Delay": 0.5, "StartScaleSize": [0, 0, 1], "_startActionType": 2},
        {"type": "AnimationAfterInteractState", "IsGoalEvent": true, "AfterInteractAnim": "fall",
         "_cameraShakeTime": 0.3, "_reinitializeOnEnter": true},
        {"type": "AnimationQueueState", "Animations": ["a", "b"], "LoopLatest": false, "ToNextStateAfterAnim": true,
         "QueueDelay": 0.2},
        {"type": "LastFarmTruckState", "Animations": ["full"]},
        {"type": "SkeletonAnimationWaitInteractHandler", "_allowNotifyJump": false},
        {"type": "SkeletonAnimationPauseIdleHandler", "_minTimeout": 3, "_maxTimeout": 4},
        {"type": "SkeletonAnimationRacoonInTrash", "StartAnim": "jump", "IdleAnim": "sit", "PlayStartAnimOnWin": true},
        {"type": "AccumulatorStepAnimationHandler", "_animationNameSequence": ["s1", "s2"]},
        {"type": "SkeletonAnimationProducingHandler"}, {"type": "SkeletonAnimationAndSpriteProducingHandler"},
        {"type": "SkeletonAnimationWhileProducingHandler"}, {"type": "SkeletonAnimationWorkerProducingHandler"},
        {"type": "SkeletonAnimationShipPassenger"}, {"type": "SkeletonAnimationShipBoatHandler"},
        {"type": "HideOnStartInteractHandler"}, {"type": "AccumulatorAnimationHandler"},
        {"type": "AccumulatorIconHandler"})");
    auto& fade = Get<level::FadeInBaseState>(object);
    // 2 and 0.5 have exact float values, so plain equality works. Values such as 0.3 and 0.2 do
    // not, and are compared with a tolerance.
    EXPECT_EQ(fade.Time, 2.0f);
    EXPECT_EQ(fade.Delay, 0.5f);
    EXPECT_EQ(fade.StartScaleSize.x, 0.0f);
    // The data holds the enum as its number, so 2 has to arrive as `All`.
    EXPECT_EQ(fade._startActionType, level::FadeInBaseStateStartActionVariants::All);
    auto& after = Get<level::AnimationAfterInteractState>(object);
    EXPECT_TRUE(after.IsGoalEvent);
    EXPECT_EQ(after.AfterInteractAnim, "fall");
    EXPECT_FLOAT_EQ(after._cameraShakeTime, 0.3f);
    EXPECT_TRUE(after._reinitializeOnEnter);
    auto& queue = Get<level::AnimationQueueState>(object);
    // Two components have a field called `Animations`. Their different lists show that each one
    // received its own data.
    EXPECT_EQ(queue.Animations, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(queue.LoopLatest);
    EXPECT_TRUE(queue.ToNextStateAfterAnim);
    EXPECT_FLOAT_EQ(queue.QueueDelay, 0.2f);
    EXPECT_EQ(Get<level::LastFarmTruckState>(object).Animations, (std::vector<std::string>{"full"}));
    // This field is read through its getter: false in the data must come back as false.
    EXPECT_FALSE(Get<level::SkeletonAnimationWaitInteractHandler>(object).IsNotifyJumpAllowed());
    EXPECT_EQ(Get<level::SkeletonAnimationPauseIdleHandler>(object)._maxTimeout, 4.0f);
    auto& racoon = Get<level::SkeletonAnimationRacoonInTrash>(object);
    EXPECT_EQ(racoon.IdleAnim, "sit");
    EXPECT_TRUE(racoon.PlayStartAnimOnWin);
    // Only the length of the list is checked here, not the names in it.
    EXPECT_EQ(Get<level::AccumulatorStepAnimationHandler>(object)._animationNameSequence.size(), 2u);
}

TEST_F(AnimationSceneDataTest, AFieldOfTheWrongKindNamesItself) {
    try {
        // A single string stands where a list of strings is expected.
        Load(R"({"type": "AnimationQueueState", "Animations": "a"})");
        // Reached only if loading did not throw. The macro records the failure and returns from
        // the test, so the handler below does not run for it.
        FAIL() << "no error";
    } catch (const std::exception& error) {
        // The exact error type is left open; what counts is that the message contains the name of
        // the field, so a designer can find the mistake. The full message is printed if the check
        // fails.
        EXPECT_NE(std::string(error.what()).find("Animations"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace animation_test
