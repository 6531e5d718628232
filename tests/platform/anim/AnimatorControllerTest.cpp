/*
 * Checks that animator parameters written by name hash take effect only where the controller
 * defines them. The single test writes to an animator that has no controller, then assigns one and
 * repeats the write, so the same call is seen both ignored and applied.
 */
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::engine::Animator;
using platform::engine::AnimatorController;
using platform::engine::AnimatorControllerParameterType;

class AnimatorControllerTest : public test_support::HostFixture {};

TEST_F(AnimatorControllerTest, HashedParametersReachOnlyWhatTheControllerDefines) {
    auto& animator = platform::engine::SceneObject::Create("down").AddComponent<Animator>();
    EXPECT_FALSE(animator.isInitialized());
    animator.SetFloat(Animator::StringToHash("speed"), 1.0f);
    EXPECT_EQ(animator.GetFloat("speed"), 0.0f);  // no controller: nothing to resolve the hash
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"speed", AnimatorControllerParameterType::Float},
                              {"hello", AnimatorControllerParameterType::Trigger}};
    animator.SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(animator.isInitialized());
    animator.SetFloat(Animator::StringToHash("speed"), 1.0f);
    animator.SetTrigger(Animator::StringToHash("hello"));
    // "sad" is not in the controller's list, so this write must be dropped and not create a
    // parameter; GetBool below then reads false.
    animator.SetBool(Animator::StringToHash("sad"), true);
    EXPECT_EQ(animator.GetFloat("speed"), 1.0f);
    EXPECT_TRUE(animator.IsTriggerSet("hello"));
    EXPECT_FALSE(animator.GetBool("sad"));
    // The hash must depend on the characters alone: a literal and a string joined at run time have
    // to agree.
    EXPECT_EQ(Animator::StringToHash("speed"), Animator::StringToHash(std::string("spe") + "ed"));
    EXPECT_NE(Animator::StringToHash("speed"), Animator::StringToHash("move_speed"));
}

}  // namespace
