// The animator's current state through frames: its time follows the scaled
// frame time times the speed while it is active and enabled, Play rewinds it,
// and a state without length counts as played through.
#include "platform/engine/animation/Animator.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/platform/engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::engine::Animator;
using platform::engine::SceneObject;

constexpr float kAnimatorDt = 0.125f;

class AnimatorStateTest : public engine_test::EngineTest {
protected:
    Animator& Make(const char* fields) {
        SceneObject& object = SceneObject::Create("panel");
        auto& animator = object.AddComponent<Animator>();
        animator.ReadFields(nlohmann::json::parse(fields));
        return animator;
    }
};

TEST_F(AnimatorStateTest, TheStateTimeFollowsSpeedAndStopsWhileDisabled) {
    Animator& animator = Make(R"({"state": "Open", "length": 2})");
    Step(1, kAnimatorDt);  // the start frame runs its first update too
    const float afterStart = animator.stateTime();
    Step(4, kAnimatorDt);
    EXPECT_FLOAT_EQ(animator.stateTime() - afterStart, 0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f);

    animator.SetSpeed(0.5f);
    const float before = animator.stateTime();
    Step(4, kAnimatorDt);
    EXPECT_FLOAT_EQ(animator.stateTime() - before, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, animator.stateTime() / 2.0f);

    animator.SetEnabled(false);
    const float held = animator.stateTime();
    Step(4, kAnimatorDt);
    EXPECT_FLOAT_EQ(animator.stateTime(), held) << "a disabled animator holds its state";

    animator.Play("Open");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "Play rewinds";
}

TEST_F(AnimatorStateTest, AStateWithoutLengthCountsAsPlayedThrough) {
    Animator& animator = Make(R"({"state": "Idle"})");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

}  // namespace
