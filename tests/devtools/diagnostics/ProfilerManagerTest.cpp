// The profiler's frame-rate windows, their extremes and their reset.

#include "devtools/diagnostics/ProfilerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace devtools_test {
namespace {

using devtools::ProfilerManager;

// Feeds frame times straight into the profiler, collects the rate and the implied frame time
// whenever a window closes, and checks window length, extremes and reset. The readings are static
// members of ProfilerManager, while the frames go through the fixture's instance.
class ProfilerManagerTest : public ::testing::Test {
protected:
    ProfilerManagerTest() {
        token = profiler.onProfilerUpdated().Add([this] {
            rates.push_back(ProfilerManager::FPS);
            averages.push_back(ProfilerManager::AvgTime());
        });
    }
    // Frames of `dt` for `seconds`.
    void Run(float seconds, float dt) {
        // Half a frame is taken off the limit so that rounding in the sum cannot add a frame: two
        // seconds at 1/60 give 120 calls.
        for (float t = 0; t < seconds - dt / 2; t += dt) profiler.Measure(dt);
    }

    ProfilerManager profiler;
    std::vector<float> rates;
    std::vector<float> averages;
    platform::engine::CallbackToken token;
};

TEST_F(ProfilerManagerTest, ASteadySixtyFramesCloseAWindowAboutEveryHalfSecond) {
    int frames = 0;
    while (rates.empty()) {
        profiler.Measure(1.0f / 60);
        ++frames;
    }
    // Thirty frames add up to about 0.5 s, and float rounding decides whether the thirtieth or the
    // next one closes the window.
    EXPECT_TRUE(frames == 30 || frames == 31) << frames;
    EXPECT_NEAR(rates[0], 60, 1);
    EXPECT_FLOAT_EQ(averages[0], 1000.0f / (2.0f * static_cast<float>(frames)))
        << "the listener still sees the window's frame count";
    EXPECT_EQ(ProfilerManager::FrameCount, 0);
    EXPECT_TRUE(std::isinf(ProfilerManager::AvgTime())) << "no frame counted yet";
    EXPECT_FLOAT_EQ(ProfilerManager::MinFPS, rates[0]);
    EXPECT_FLOAT_EQ(ProfilerManager::MaxFPS, rates[0]);
}

TEST_F(ProfilerManagerTest, OneSlowFrameClosesAWindowOfOneFrame) {
    // One frame of 0.6 s is longer than the half-second window and gives 1 / 0.6, about 1.67
    // frames a second.
    profiler.Measure(0.6f);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_LT(rates[0], 2);
}

TEST_F(ProfilerManagerTest, ADipIsKeptUntilTwentySecondsPassWithoutALowerOne) {
    Run(2, 1.0f / 60);
    profiler.Measure(0.6f);  // the dip
    const float dip = ProfilerManager::MinFPS;
    ASSERT_LT(dip, 2);
    // Nineteen seconds stay inside the twenty, so the dip holds; the two seconds after them pass
    // the limit.
    Run(19, 1.0f / 60);
    EXPECT_FLOAT_EQ(ProfilerManager::MinFPS, dip);
    Run(2, 1.0f / 60);
    EXPECT_NEAR(ProfilerManager::MinFPS, 60, 1) << "restarted from the current rate";
}

TEST_F(ProfilerManagerTest, NoResetTimeKeepsTheExtremesForTheRun) {
    // Zero turns the timed reset off, so the dip must outlast a run three times the usual twenty
    // seconds.
    ProfilerManager::timeToResetMinMaxFps = 0;
    Run(1, 1.0f / 30);
    profiler.Measure(0.6f);
    const float dip = ProfilerManager::MinFPS;
    Run(60, 1.0f / 30);
    EXPECT_FLOAT_EQ(ProfilerManager::MinFPS, dip);
    EXPECT_NEAR(ProfilerManager::MaxFPS, 30, 1);
}

}  // namespace
}  // namespace devtools_test
