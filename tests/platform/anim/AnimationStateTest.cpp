/*
 * Plays small, hand-written skeleton data through the animation state and through the scene
 * component that wraps it. The state tests pass time to Update directly and compare the raised
 * callbacks, in order, with a journal. The component tests step the headless host's frames
 * instead, and look at track time, rebuilding and time scales. The state and the skeleton take a
 * pointer to their data, so each test declares the data first and thereby keeps it alive longer
 * than both.
 */
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/anim/SkeletonTimeScale.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace platform::anim;
using ::testing::ElementsAre;

namespace {

// The events of "work" are listed out of time order on purpose, 0.5 before 0.25, so a test sees
// whether they are raised by time and not by their place in the data.
SkeletonData Worker() {
    return SkeletonData::FromJson(nlohmann::json::parse(R"({"name": "worker", "skins": ["skin0", "skin1"],
        "animations": {"work": {"duration": 1, "events": [{"time": 0.5, "name": "hit"}, {"time": 0.25, "name": "swing"}]},
                       "idle": {"duration": 2}, "hello": {"duration": 0.5}}})"));
}

// Records callbacks as short lines, so one comparison checks both which were raised and in what
// order. The callbacks hold a pointer to the journal, so it must stay in place while the state can
// still raise them. Attach assigns the state's four slots and replaces whatever they held.
struct Journal {
    std::vector<std::string> lines;
    void Attach(AnimationState& state) {
        state.Start = [this](TrackEntry& e) { lines.push_back("start " + e.animationName()); };
        state.Complete = [this](TrackEntry& e) { lines.push_back("complete " + e.animationName()); };
        state.End = [this](TrackEntry& e) { lines.push_back("end " + e.animationName()); };
        state.Event = [this](TrackEntry&, const AnimationEventData& ev) { lines.push_back("event " + ev.Name); };
    }
};

// The track reaches 0.6, then 1.1, then 1.3. The first step passes the swing at 0.25 and the hit
// at 0.5, the second passes the end at 1.0, and the third passes the next swing at 1.25. A looping
// entry counts as complete after its first pass, though it plays on.
TEST(AnimationStateTest, LoopingEntryRaisesEventsInTimeOrderAndCompletesEveryLoop) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    Journal journal;
    journal.Attach(state);
    state.SetAnimation(0, "work", true);
    state.Update(0.6f);
    state.Update(0.5f);  // crosses the end once
    state.Update(0.2f);  // the swing of the second loop
    EXPECT_THAT(journal.lines, ElementsAre("start work", "event swing", "event hit", "complete work", "event swing"));
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
}

// "hello" lasts 0.5, so the first step completes and ends it. "idle" becomes current at once but
// is not started until its own delay of 0.25 has run out: 0.2 is too little, and 0.3 after the
// last step is enough.
TEST(AnimationStateTest, QueuedEntryFollowsAfterCompletionAndDelay) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    Journal journal;
    journal.Attach(state);
    state.SetAnimation(0, "hello", false);
    state.AddAnimation(0, "idle", true, 0.25f);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    state.Update(0.2f);
    EXPECT_THAT(journal.lines, ElementsAre("start hello", "complete hello", "end hello"));
    state.Update(0.1f);  // the delay is over
    EXPECT_EQ(journal.lines.back(), "start idle");
}

// One second times the state's 0.5 times the entry's 2.0 moves the track by 1.0. With the state's
// scale at zero, the second update leaves it there.
TEST(AnimationStateTest, TimeScalesMultiplyAndZeroFreezes) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    TrackEntry& entry = state.SetAnimation(0, "idle", true);
    entry.SetTimeScale(2.0f);
    state.SetTimeScale(0.5f);
    state.Update(1.0f);
    EXPECT_FLOAT_EQ(entry.trackTime(), 1.0f);
    state.SetTimeScale(0.0f);
    state.Update(1.0f);
    EXPECT_FLOAT_EQ(entry.trackTime(), 1.0f);
}

// Errors surface at the call that caused them: an unknown animation in SetAnimation, an unknown
// skin in SetSkin, and malformed data while it is read rather than when it is played. A refused
// skin leaves the skeleton usable, as the valid one set next shows.
TEST(AnimationStateTest, UnknownNamesAndMalformedDataAreClearErrors) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    EXPECT_THROW(state.SetAnimation(0, "fly", false), SkeletonException);
    Skeleton skeleton(&data);
    EXPECT_THROW(skeleton.SetSkin("gold"), SkeletonException);
    skeleton.SetSkin("skin1");
    EXPECT_EQ(skeleton.skinName(), "skin1");
    EXPECT_THROW(SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"a": {}}})")), SkeletonException);
}

// No Update runs here, and the journal has no start lines: Start waits for an update, while End is
// raised by the replacing or clearing call itself. The second ClearTracks finds no entry and adds
// nothing.
TEST(AnimationStateTest, ReplacingOrClearingEndsTheEntryOnce) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    Journal journal;
    journal.Attach(state);
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(0, "work", false);
    state.ClearTracks();
    state.ClearTracks();
    EXPECT_THAT(journal.lines, ElementsAre("end idle", "end work"));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}


TEST(AnimationStateTest, WindowSetsDurationCompletionAndWhichEventsFire) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    Journal journal;
    journal.Attach(state);
    TrackEntry& entry = state.SetAnimation(0, "work", false);
    // The start is moved before the first update. The end stays at the animation's 1.0, which
    // leaves a window of 0.6. Track time counts from the window's start, so 0.5 stands for 0.9 in
    // the animation: past the hit, but not yet complete.
    entry.SetAnimationStart(0.4f);  // the swing at 0.25 lies before the window
    EXPECT_FLOAT_EQ(entry.animationEnd(), 1.0f);
    EXPECT_FLOAT_EQ(entry.duration(), 0.6f);
    state.Update(0.5f);
    EXPECT_FALSE(entry.IsComplete());
    state.Update(0.1f);
    EXPECT_THAT(journal.lines, ElementsAre("start work", "event hit", "complete work"));
}

// The entry's slot runs first, then the listener added to the entry, then the one added to the
// state. Emptying the slot in the middle of the call must neither break the running listener nor
// keep the state's listener from its turn.
TEST(AnimationStateTest, AddedListenersRunAfterEarlierOnesAndSurviveReplacingTheSlot) {
    SkeletonData data = Worker();
    AnimationState state(&data);
    std::vector<std::string> lines;
    TrackEntry& entry = state.SetAnimation(0, "hello", false);
    entry.Complete = [&](TrackEntry&) { lines.push_back("designer"); };
    entry.AddComplete([&](TrackEntry& e) {
        lines.push_back("waiter");
        e.Complete = nullptr;  // a one-shot listener that unhooks the slot it runs in
    });
    state.AddComplete([&](TrackEntry&) { lines.push_back("state"); });
    state.Update(0.5f);
    EXPECT_THAT(lines, ElementsAre("designer", "waiter", "state"));
}

class SkeletonAnimationTest : public test_support::HostFixture {};

// Sixty frames of a sixtieth of a second at half speed give a track time of 0.5, well inside the 2
// seconds of "idle". The tolerance covers the rounding of sixty additions. The new skin name is
// followed by a forced Initialize, which builds a second time but reuses the asset's loaded data,
// so the load count stays at 1.
TEST_F(SkeletonAnimationTest, ComponentAdvancesByScaledFrameTimeAndRebuildsOnDemand) {
    auto& object = platform::engine::SceneObject::Create("down");
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset(SkeletonDataAsset::FromData(Worker()));
    skeleton.SetInitialSkinName("skin0");
    skeleton.SetAnimationName("idle");
    skeleton.Initialize(false);
    skeleton.SetTimeScale(0.5f);
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(skeleton.animationState()->GetCurrent(0)->trackTime(), 0.5f, 1e-3f);
    skeleton.SetInitialSkinName("skin1");
    skeleton.Initialize(true);
    EXPECT_EQ(skeleton.skeleton()->skinName(), "skin1");
    EXPECT_EQ(skeleton.buildCount(), 2);
    EXPECT_EQ(skeleton.skeletonDataAsset()->loadCount(), 1);
}

TEST_F(SkeletonAnimationTest, SetUpKeepsListenersAndResetDropsThem) {
    auto& object = platform::engine::SceneObject::Create("well");
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset(SkeletonDataAsset::FromData(Worker()));
    skeleton.Initialize(false);
    int completions = 0;
    skeleton.animationState()->Complete = [&](TrackEntry&) { ++completions; };
    skeleton.animationState()->SetAnimation(0, "hello", true);
    // The component is already built, so without force this call changes nothing: the listener and
    // the running animation both stay.
    skeleton.Initialize(false);
    // Thirty-one frames make about 0.517 seconds, one frame past the 0.5 of "hello", so rounding
    // can't hold back the completion and a second loop is still far off.
    Step(31, 1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
    // A forced build starts with a fresh state that has no track and no listeners. The test
    // therefore asks for animationState() again, and the count stays at 1 although the animation
    // completes once more.
    skeleton.Initialize(true);
    EXPECT_EQ(skeleton.animationState()->GetCurrent(0), nullptr);
    skeleton.animationState()->SetAnimation(0, "hello", true);
    Step(31, 1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
}

// The return value is the number of skeletons reached: 2 from the root, the inactive child
// included, and 1 from the child, which leaves its parent's scale alone. Neither component has
// been given data, so the scale can be set before a skeleton is built.
TEST_F(SkeletonAnimationTest, TimeScaleReachesEverySkeletonBelowIncludingInactiveOnes) {
    auto& root = platform::engine::SceneObject::Create("building");
    auto& look = platform::engine::SceneObject::Create("look");
    look.transform().SetParent(&root.transform());
    look.SetActive(false);
    auto& own = root.AddComponent<SkeletonAnimation>();
    auto& hidden = look.AddComponent<SkeletonAnimation>();
    EXPECT_EQ(SetSkeletonTimeScale(root, 0.0f), 2);
    EXPECT_FLOAT_EQ(own.timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(hidden.timeScale(), 0.0f);
    EXPECT_EQ(SetSkeletonTimeScale(look, 1.5f), 1);
    EXPECT_FLOAT_EQ(own.timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(hidden.timeScale(), 1.5f);
}

}  // namespace
