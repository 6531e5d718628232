/*
 * Checks the updaters that repeat an action each frame or at an interval, from Start through Stop,
 * Collect, destruction and failure. Start runs the action at once unless a positive delay is set,
 * and the loop then lives on the shared engine context object. The updaters also sit in a static
 * registry through which Collect stops those not marked persistent. Expected counts are therefore
 * mostly one run for Start plus one for each frame or interval stepped, with frames of 0.25 s.
 */
#include "app/async/AsyncUpdaters.h"

#include "app/context/EngineContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/host/Time.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using app::BaseAsyncUpdater;
using app::EveryFrameAsyncUpdater;
using app::IntervalAsyncUpdater;
using platform::engine::Time;

constexpr float kDt = 0.25f;  // exact in binary, so the interval cadence is exact too

class AsyncUpdaterTest : public test_support::HostFixture {
protected:
    // The registry is static and outlives a test, so loops that are not persistent are stopped
    // here while the host still exists.
    void TearDown() override { BaseAsyncUpdater::Collect(); }
    void StepFrames(int frames) { Step(frames, kDt); }

    // Must stay above `_logScope`, which is built from it.
    std::shared_ptr<test_support::LogRecorder> _log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler _logScope{_log};
};

TEST_F(AsyncUpdaterTest, EveryFrameRunsAtOnceThenOncePerFrame) {
    std::vector<int> frames;
    EveryFrameAsyncUpdater updater([&] { frames.push_back(Time::frameCount()); }, false);
    EXPECT_FALSE(updater.IsActive());
    updater.Start();
    EXPECT_TRUE(updater.IsActive());
    StepFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
    // It runs on the persistent engine context.
    EXPECT_NE(app::EngineContext::SafeInstance(), nullptr);
}

TEST_F(AsyncUpdaterTest, IntervalWaitsItsStartDelayThenRunsEveryInterval) {
    struct Case {
        float startDelay;
        float timeScale;
        std::vector<float> times;
    };
    const std::vector<Case> cases = {
        {0.0f, 1.0f, {0.0f, 0.5f, 1.0f, 1.5f}},   // delay 0 runs at once
        {-1.0f, 1.0f, {0.0f, 0.5f, 1.0f, 1.5f}},  // a negative delay too
        {1.0f, 1.0f, {1.0f, 1.5f}},
        {0.0f, 0.5f, {0.0f, 0.5f}},  // scaled time: at half speed 1.5 s of frames are 0.75 s
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        StepFrames(1);  // the scale applies from the next frame
        // Taken after the extra frame, so the times are relative to Start and the new scale is
        // already in force.
        const float start = Time::time();
        std::vector<float> times;
        IntervalAsyncUpdater updater([&] { times.push_back(Time::time() - start); }, 0.5f, false, c.startDelay);
        updater.Start();
        // At scale 0.5 each frame adds 0.125 s of game time, so the 0.5 s interval is reached on
        // the fourth frame and six frames end at 0.75 s, before a second one. With a delay of 1
        // the runs fall on frames 4 and 6.
        StepFrames(6);  // 1.5 s of frames
        EXPECT_EQ(times, c.times) << "delay " << c.startDelay << ", scale " << c.timeScale;
    }
}

TEST_F(AsyncUpdaterTest, StartTwiceLeavesOneLoop) {
    int everyFrame = 0;
    int interval = 0;
    EveryFrameAsyncUpdater frameUpdater([&] { ++everyFrame; }, false);
    IntervalAsyncUpdater intervalUpdater([&] { ++interval; }, 0.5f, false, 0.0f);
    frameUpdater.Start();
    frameUpdater.Start();
    intervalUpdater.Start();
    intervalUpdater.Start();
    EXPECT_EQ(everyFrame, 2);  // each Start runs the action once at once
    EXPECT_EQ(interval, 2);
    // Four frames are 1 s: four more runs for the frame updater and two for the 0.5 s one. Had the
    // first loops survived the second Start, the gains would be eight and four.
    StepFrames(4);
    EXPECT_EQ(everyFrame, 2 + 4);
    EXPECT_EQ(interval, 2 + 2);
}

TEST_F(AsyncUpdaterTest, StopAndCollectStopTheLoopsButCollectSparesPersistentOnes) {
    int stopped = 0;
    int collected = 0;
    int persistent = 0;
    EveryFrameAsyncUpdater stoppedUpdater([&] { ++stopped; }, false);
    // The interval equals the frame time, so this updater runs once a frame and its count can be
    // compared directly with the other two.
    IntervalAsyncUpdater collectedUpdater([&] { ++collected; }, 0.25f, false, 0.0f);
    EveryFrameAsyncUpdater persistentUpdater([&] { ++persistent; }, true);
    stoppedUpdater.Start();
    collectedUpdater.Start();
    persistentUpdater.Start();
    StepFrames(1);

    stoppedUpdater.Stop();
    EXPECT_FALSE(stoppedUpdater.IsActive());
    BaseAsyncUpdater::Collect();
    EXPECT_FALSE(collectedUpdater.IsActive());
    EXPECT_TRUE(persistentUpdater.IsActive());
    StepFrames(3);
    // The first two ran at Start and in one frame, which makes 2. The persistent one went on for
    // three more frames: 1 + 1 + 3 = 5.
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(persistent, 5);

    // Update runs the action once, whether the loop runs or not.
    stoppedUpdater.Update();
    EXPECT_EQ(stopped, 3);
    EXPECT_FALSE(stoppedUpdater.IsActive());
}

TEST_F(AsyncUpdaterTest, ADestroyedUpdaterStopsAndLeavesTheRegistry) {
    int runs = 0;
    auto updater = std::make_unique<IntervalAsyncUpdater>([&] { ++runs; }, 0.25f, false, 0.0f);
    updater->Start();
    StepFrames(1);
    updater.reset();
    StepFrames(3);
    EXPECT_EQ(runs, 2);
    BaseAsyncUpdater::Collect();  // must not reach the destroyed updater
}

TEST_F(AsyncUpdaterTest, TheActionMayStopOrDestroyItsOwnUpdater) {
    // Stopped from inside its own run: no further run.
    int stops = 0;
    // Declared before it is filled so that the action can refer to it; the pointer is set by the
    // time Start first runs the action.
    std::unique_ptr<EveryFrameAsyncUpdater> selfStopping;
    selfStopping = std::make_unique<EveryFrameAsyncUpdater>(
        [&] {
            if (++stops == 2) selfStopping->Stop();
        },
        false);
    selfStopping->Start();
    StepFrames(3);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(selfStopping->IsActive());

    // Destroyed from inside its first run, which Start makes at once, and from a later one.
    for (int destroyAt : {1, 3}) {
        int runs = 0;
        std::unique_ptr<IntervalAsyncUpdater> selfDestroying;
        selfDestroying = std::make_unique<IntervalAsyncUpdater>(
            [&] {
                if (++runs == destroyAt) selfDestroying.reset();
            },
            0.25f, false, 0.0f);
        selfDestroying->Start();
        StepFrames(4);
        EXPECT_EQ(runs, destroyAt);
        EXPECT_EQ(selfDestroying, nullptr);
    }
    // Ending an updater from inside its own action is normal use and leaves no exception or other
    // line in the log.
    EXPECT_TRUE(_log->entries.empty());
}

TEST_F(AsyncUpdaterTest, AThrowingActionIsLoggedAndEndsItsLoopOnly) {
    int runs = 0;
    int others = 0;
    EveryFrameAsyncUpdater failing(
        [&] {
            if (++runs == 2) throw std::runtime_error("broken action");
        },
        false);
    EveryFrameAsyncUpdater other([&] { ++others; }, false);
    failing.Start();
    other.Start();
    StepFrames(3);
    // Run 1 comes from Start and run 2 throws in the first frame, after which the loop is over.
    // The other updater still gets its start and all three frames, 4 runs.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(others, 4);
    EXPECT_FALSE(failing.IsActive());
    ASSERT_EQ(_log->Exceptions().size(), 1u);
    EXPECT_EQ(_log->Exceptions()[0].first, "broken action");
    EXPECT_EQ(_log->Exceptions()[0].second, "EveryFrameAsyncUpdater");

    // Update and a new Start report the same way; nothing reaches the caller.
    EXPECT_NO_THROW(failing.Update());
    EXPECT_EQ(_log->Exceptions().size(), 1u);  // the third run does not throw
    // Throws an int, so catching std::exception alone would let it through to the caller.
    IntervalAsyncUpdater alwaysFailing([] { throw 7; }, 0.5f, false, 0.0f);
    EXPECT_NO_THROW(alwaysFailing.Update());
    EXPECT_NO_THROW(alwaysFailing.Start());
    EXPECT_FALSE(alwaysFailing.IsActive());
    // One from the first updater, one from Update and one from Start. The failure inside Start
    // also leaves the updater inactive.
    EXPECT_EQ(_log->Exceptions().size(), 3u);
    EXPECT_EQ(_log->Exceptions()[2].second, "IntervalAsyncUpdater");
}

TEST_F(AsyncUpdaterTest, TheLoopEndsWithTheHostObject) {
    int runs = 0;
    EveryFrameAsyncUpdater updater([&] { ++runs; }, true);
    updater.Start();
    // Takes effect without a frame, so IsActive must be false straight away. The persistent flag
    // guards against Collect, not against the loss of the host.
    platform::engine::Object::DestroyImmediate(&app::EngineContext::Instance().gameObject());
    EXPECT_FALSE(updater.IsActive());
    StepFrames(2);
    EXPECT_EQ(runs, 1);
    updater.Start();  // a new host object is made
    StepFrames(1);
    // One run from the first Start, none while there was no host, then one from the second Start
    // and one from the frame.
    EXPECT_EQ(runs, 3);
}

TEST(AsyncUpdaterArgumentsTest, BadArgumentsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An empty function is refused when the updater is made, not when it would first be called.
    EXPECT_THROW(EveryFrameAsyncUpdater({}, false), std::invalid_argument);
    EXPECT_THROW(IntervalAsyncUpdater([] {}, nan, false, 0.0f), std::invalid_argument);
    EXPECT_THROW(IntervalAsyncUpdater([] {}, 1.0f, false, nan), std::invalid_argument);
    BaseAsyncUpdater::Collect();  // the refused ones left the registry
}

}  // namespace
