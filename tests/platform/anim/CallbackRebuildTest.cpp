/*
 * Exercises completion callbacks that change the very state that is calling them. One test
 * replaces the finished entry through the state itself, the other rebuilds a whole skeleton
 * component from inside the callback while frames are stepped. Both then check that the finished
 * entry could still be read and that "idle" is what track 0 holds afterwards.
 */
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace platform::anim;

namespace {

SkeletonData Door() {
    return SkeletonData::FromJson(nlohmann::json::parse(R"({"name": "door",
        "animations": {"open": {"duration": 0.5}, "idle": {"duration": 1}}})"));
}

// Callbacks that replace their own entry or rebuild the whole state run on
// live objects: the listener's own captures and the state-wide listener
// after it still see the completed entry.
TEST(AnimationCallbackSafetyTest, AnEntryReplacedByItsOwnCompletionStaysAliveForTheListenersAfterIt) {
    SkeletonData data = Door();
    AnimationState state(&data);
    std::vector<std::string> seen;
    TrackEntry& open = state.SetAnimation(0, "open", false);
    // The callback reads this through its own captured pointer after replacing the entry, so it
    // would fail if the closure were destroyed along with the entry.
    auto tag = std::make_shared<std::string>("own");
    open.Complete = [&state, &seen, tag](TrackEntry& done) {
        state.SetAnimation(0, "idle", true);
        seen.push_back(*tag + " " + done.animationName());
    };
    state.Complete = [&seen](TrackEntry& done) { seen.push_back("state " + done.animationName()); };
    // 0.6 s passes the 0.5 s length of "open", so one update completes it.
    state.Update(0.6f);
    EXPECT_EQ(seen, (std::vector<std::string>{"own open", "state open"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
}

class SkeletonRebuildTest : public test_support::HostFixture {};

TEST_F(SkeletonRebuildTest, AResetFromACompletionBuildsAFreshStateAfterTheUpdate) {
    auto& object = platform::engine::SceneObject::Create("door");
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset(SkeletonDataAsset::FromData(Door()));
    skeleton.SetAnimationName("idle");
    skeleton.Initialize(false);
    int completions = 0;
    TrackEntry& open = skeleton.animationState()->SetAnimation(0, "open", false);
    open.Complete = [&skeleton, &completions](TrackEntry& done) {
        ++completions;
        skeleton.Initialize(true);
        // The completed entry is still readable after the rebuild.
        EXPECT_EQ(done.animationName(), "open");
    };
    // 40 frames of 1/60 s are about 0.67 s, enough for "open" to end once.
    Step(40, 1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
    // One build comes from Initialize(false) above, the other from Initialize(true) in the
    // callback.
    EXPECT_EQ(skeleton.buildCount(), 2);
    ASSERT_NE(skeleton.animationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton.animationState()->GetCurrent(0)->animationName(), "idle");
}

}  // namespace
