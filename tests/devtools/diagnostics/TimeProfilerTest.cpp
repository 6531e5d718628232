// The profiler's named profiles over frames of the headless host: zones
// timed on the host's (fake) real time, their records and conclusions, what
// Finish logs and reports, and the calls on a profile not in use.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace devtools_test {
namespace {

using analytics::TimeProfilerRecords;
using devtools::ProfilerManager;

namespace time_profiler_sink {
using namespace analytics;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Every operation heard and dropped.
class TimeProfilerSilentAnalytics : public IGameAnalyticsGroup {
public:
// The included list calls this macro once per operation, and each call becomes an empty override.
// An operation added to the list is therefore silenced here without an edit, and the ignored
// arguments are why the warning is switched off around the class.
#define ANALYTICS_OPERATION(SLOT, KIND, NAME, PARAMS, ARGS) void NAME PARAMS override {}
#include "analytics/core/GameAnalyticsOperations.def"
#undef ANALYTICS_OPERATION
};
#pragma GCC diagnostic pop
}  // namespace time_profiler_sink

// Keeps the time profiles reported.
class TimeProfilerTestAnalytics final : public time_profiler_sink::TimeProfilerSilentAnalytics {
public:
    // Overrides the one operation these tests listen to and copies the records, so a report can
    // still be read after its profile is dropped.
    void TimeProfiler(const std::string& profileName, const TimeProfilerRecords& records) override {
        reports.emplace_back(profileName, records);
    }
    std::vector<std::pair<std::string, TimeProfilerRecords>> reports;
};

constexpr float kQuarter = 0.25f;  // exact in binary: whole milliseconds

// The cast cuts off fractions of a millisecond, so the exact values expected by the tests depend
// on steps that are whole milliseconds.
long long Milliseconds(const analytics::ProfilerRecord& record) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(record.StopWatch.Elapsed()).count();
}

// Runs the profiler against the host's clock, which moves when a test calls Step, so each zone's
// time is the number of steps taken while it ran times a quarter second. Results are read from
// three places: the recorded log, the reports kept by the analytics double, and the records
// GetConclusion returns.
class TimeProfilerTest : public test_support::HostFixture {
protected:
    TimeProfilerTest() { profiler.Construct(&analytics); }

    // Messages of one type in the order they were logged, so a test can compare traces and
    // warnings separately.
    std::vector<std::string> Lines(platform::log::LogType type) const {
        std::vector<std::string> found;
        for (const auto& entry : log->entries) {
            if (entry.type == type) found.push_back(entry.message);
        }
        return found;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    // Declared after the recorder it is given and before the profiler, so the profiler's whole
    // life falls inside the recorded scope.
    platform::log::ScopedLogHandler logScope{log};
    // The profiler is handed this object's address, so it is declared first and destroyed last of
    // the two.
    TimeProfilerTestAnalytics analytics;
    ProfilerManager profiler;
};

TEST_F(TimeProfilerTest, FinishStopsEveryZoneLogsAndReportsTheirTimesAndDropsTheProfile) {
    // With true the profile also times itself as a whole, in a record named after it with
    // "AllTime" added, which comes first in the list.
    profiler.CreateNewProfiler("LevelLoading", true);
    Step(4, kQuarter);
    profiler.Enter("LevelLoading", "Window", false);
    Step(2, kQuarter);
    profiler.Exit("LevelLoading", "Window");
    Step(2, kQuarter);
    profiler.Enter("LevelLoading", "Scene", false);  // never exited: timed up to the finish
    Step(1, kQuarter);
    profiler.Finish("LevelLoading", true);

    // Nine steps of 250 ms make the 2250 in total. Window ran for two of them, and Scene for the
    // one between its entry and Finish.
    const TimeProfilerRecords expected{{"LevelLoadingAllTime", 2250}, {"Window", 500}, {"Scene", 250}};
    ASSERT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(analytics.reports[0].first, "LevelLoading");
    EXPECT_EQ(analytics.reports[0].second, expected);
    EXPECT_EQ(Lines(platform::log::LogType::Log),
              (std::vector<std::string>{"[Trace] [TimeProfiler][LevelLoadingAllTime] 2250ms",
                                        "[Trace] [TimeProfiler][Window] 500ms", "[Trace] [TimeProfiler][Scene] 250ms"}));

    // Gone: a second finish finds nothing and reports nothing.
    log->entries.clear();
    profiler.Finish("LevelLoading", true);
    EXPECT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(Lines(platform::log::LogType::Warning).size(), 1u);
}

TEST_F(TimeProfilerTest, AFinishWithoutReportOnlyLogs) {
    // With false there is no record for the whole profile, so the log below holds the Menu line
    // alone.
    profiler.CreateNewProfiler("MenuLoading", false);
    profiler.Enter("MenuLoading", "Menu", false);
    Step(1, kQuarter);
    profiler.Finish("MenuLoading", false);
    EXPECT_TRUE(analytics.reports.empty());
    EXPECT_EQ(Lines(platform::log::LogType::Log), std::vector<std::string>{"[Trace] [TimeProfiler][Menu] 250ms"});
}

TEST_F(TimeProfilerTest, AZoneEnteredAgainRestartsInItsPlaceAndANewProfileDropsTheOld) {
    profiler.CreateNewProfiler("p", false);
    profiler.Enter("p", "a", false);
    profiler.Enter("p", "b", false);
    Step(4, kQuarter);
    // Entering "a" again throws away its first 1000 ms and keeps its place ahead of "b". One step
    // later it is stopped at 250 ms.
    profiler.Enter("p", "a", false);
    Step(1, kQuarter);
    profiler.Exit("p", "a");
    profiler.Exit("p", "a");  // a stopped zone keeps its time
    // This step would show in "a" if the second Exit had restarted it. It does count for "b",
    // which has run for 4 + 1 + 1 steps, or 1500 ms.
    Step(1, kQuarter);
    const analytics::ProfilerRecords& records = profiler.GetConclusion("p");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].first, "a") << "first-entry order";
    EXPECT_EQ(Milliseconds(*records[0].second), 250);
    EXPECT_EQ(records[1].first, "b");
    EXPECT_EQ(Milliseconds(*records[1].second), 1500) << "still running";

    // Creating a profile under a name in use replaces it, so the conclusion starts empty again.
    // The reference taken above is not read after this.
    profiler.CreateNewProfiler("p", false);
    EXPECT_TRUE(profiler.GetConclusion("p").empty());
}

// Calls made around each zone stay silent when the profile is missing, while StartProfiler, Finish
// and GetConclusion each log one warning.
TEST_F(TimeProfilerTest, CallsOnAProfileNotInUseDoNothing) {
    profiler.Enter("none", "z", true);
    profiler.EnterLevel("none", "z", 3, "Current", "Loading", true);
    profiler.Exit("none", "z");
    EXPECT_TRUE(log->entries.empty()) << "entering and leaving a missing profile is quiet";

    profiler.StartProfiler("none");
    profiler.Finish("none", true);
    // A missing profile still yields a list, an empty one, so callers can loop over the result
    // without a check.
    EXPECT_TRUE(profiler.GetConclusion("none").empty());
    EXPECT_EQ(Lines(platform::log::LogType::Warning),
              (std::vector<std::string>{"[Warning] [TimeProfiler] StartProfiler: no profile \"none\"",
                                        "[Warning] [TimeProfiler] Finish: no profile \"none\"",
                                        "[Warning] [TimeProfiler] GetConclusion: no profile \"none\""}));
    EXPECT_TRUE(analytics.reports.empty());

    profiler.CreateNewProfiler("p", false);
    // Leaving a zone that was never entered must not create a record for it.
    profiler.Exit("p", "never entered");
    EXPECT_TRUE(profiler.GetConclusion("p").empty());
}

// A detailed level record samples memory when it starts and, when it stops,
// takes the frame-rate extremes, their midpoint and the frame time.
TEST_F(TimeProfilerTest, ADetailedLevelRecordCarriesTheFrameRateAndTheMemory) {
    profiler.CreateNewProfiler("p", false);
    profiler.EnterLevel("p", "level", 7, "Current", "Gameplay", true);
    const auto& records = profiler.GetConclusion("p");
    ASSERT_EQ(records.size(), 1u);
    // Records are held through their base type. The cast gives null for a plain record, which the
    // assertion below catches before the level's fields are read.
    const auto* level = dynamic_cast<const analytics::LevelProfilerRecord*>(records[0].second.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Level, 7);
    EXPECT_EQ(level->Type, "Current");
    EXPECT_EQ(level->State, "Gameplay");
    ASSERT_TRUE(level->Performance.has_value()) << "sampled at the start";
    EXPECT_GT(level->Performance->MemoryReserved, 0);

    // The first window closes at frame 30 or 31. Whichever it is, two slow frames stay under half
    // a second and the third closes the next window. The fourth slow frame and five fast ones last
    // about 0.28 s, so six frames are counted when the record stops.
    for (int i = 0; i < 31; ++i) profiler.Measure(1.0f / 60);  // one window at 60
    for (int i = 0; i < 4; ++i) profiler.Measure(0.2f);        // a window at 5 after three frames
    for (int i = 0; i < 5; ++i) profiler.Measure(1.0f / 60);   // and five more
    profiler.Exit("p", "level");
    // Exit fills in the record already held, so the pointer obtained before it shows the final
    // figures.
    const analytics::ProfilerPerformance& performance = *level->Performance;
    EXPECT_FLOAT_EQ(performance.MinFPS, ProfilerManager::MinFPS);
    EXPECT_FLOAT_EQ(performance.MaxFPS, ProfilerManager::MaxFPS);
    EXPECT_LT(performance.MinFPS, performance.MaxFPS);
    // The average is the midpoint of the two extremes, not a mean over frames: extremes of 60 and
    // 5 would give 32.5.
    EXPECT_FLOAT_EQ(performance.AverageFPS, (ProfilerManager::MinFPS + ProfilerManager::MaxFPS) * 0.5f);
    EXPECT_FLOAT_EQ(performance.AverageTime, 1000.0f / (2.0f * 6.0f)) << "the 0.2 s frame after the window and five more";

    profiler.Enter("p", "plain", false);
    profiler.Exit("p", "plain");
    // Performance is present only on records entered with the detailed flag.
    EXPECT_FALSE(profiler.GetConclusion("p")[1].second->Performance.has_value());
}

// Stopped right after a window closed, no frame is counted: the implied frame
// time is infinite, so the record keeps the last window's instead.
TEST_F(TimeProfilerTest, ADetailedRecordStoppedBeforeAFrameIsCountedTakesTheLastWindowsFrameTime) {
    profiler.CreateNewProfiler("p", false);
    profiler.Enter("p", "before any window", true);
    profiler.Exit("p", "before any window");
    // No window has closed yet, so there is no earlier frame time to fall back on and the record
    // shows 0 instead of infinity.
    EXPECT_FLOAT_EQ(profiler.GetConclusion("p")[0].second->Performance->AverageTime, 0.0f);

    int frames = 0;
    float windowTime = 0;
    // The listener runs while the window's frame count is still in place, so it reads a finite
    // time. Leaving 0 is also what ends the loop below.
    auto token = profiler.onProfilerUpdated().Add([&] { windowTime = ProfilerManager::AvgTime(); });
    profiler.Enter("p", "z", true);
    while (windowTime == 0) {
        profiler.Measure(1.0f / 60);
        ++frames;
    }
    // These two assertions make sure the record is stopped in the very state under test, with the
    // count at zero and the implied time infinite.
    ASSERT_EQ(ProfilerManager::FrameCount, 0);
    ASSERT_TRUE(std::isinf(ProfilerManager::AvgTime()));
    profiler.Exit("p", "z");
    const float averageTime = profiler.GetConclusion("p")[1].second->Performance->AverageTime;
    EXPECT_TRUE(std::isfinite(averageTime));
    // For a window of 30 frames this is 1000 / 60, about 16.67 ms.
    EXPECT_FLOAT_EQ(averageTime, 1000.0f / (2.0f * static_cast<float>(frames)));
    EXPECT_FLOAT_EQ(averageTime, windowTime);
}

}  // namespace
}  // namespace devtools_test
