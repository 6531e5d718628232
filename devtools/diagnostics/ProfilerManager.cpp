/*
 * Turns per-frame times into a frame rate per window, and keeps a table of named profiles whose
 * zones are timed by TimeProfiler. Tick feeds Measure, which gathers frames until the window is
 * long enough, then publishes the rate, updates the extremes, tells the listeners and starts the
 * next window. Detailed zones read the same static readings when they stop, which links the two
 * halves. The profile calls find their profile by name each time, and Finish removes it from the
 * table.
 */
#include "devtools/diagnostics/ProfilerManager.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/host/Time.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace devtools {

namespace {

constexpr long long kMiB = 1024 * 1024;

// Rounds down: 1.9 MiB gives 1.
int ToMiB(long long bytes) { return static_cast<int>(bytes / kMiB); }

}  // namespace

ProfilerManager::ProfilerManager() {
    // These are statics that outlive any one manager, so they are set here and not left to their
    // initializers, which run once per program.
    FrameCount = 0;
    FPS = 0;
    MaxFPS = 0;
    MinFPS = 0;
    updateRateSeconds = 2;
    timeToResetMinMaxFps = 20;
    _lastWindowAvgTime = 0;
}

void ProfilerManager::Construct(analytics::IGameAnalyticsGroup* analyticsSystems) { _analyticsSystems = analyticsSystems; }

void ProfilerManager::Tick() { Measure(platform::engine::Time::unscaledDeltaTime()); }

void ProfilerManager::Measure(float unscaledDeltaTime) {
    ++FrameCount;
    _dt += unscaledDeltaTime;
    _timeToResetMinFpsPassed += unscaledDeltaTime;
    _timeToResetMaxFpsPassed += unscaledDeltaTime;
    // updateRateSeconds acts as windows per second: 2 gives a window of 0.5 s. The window closes
    // on the first frame that goes past it. With frames of 0.2 s the sums are 0.2, 0.4 and 0.6, so
    // the third frame closes it and the rate is 3 / 0.6 = 5.
    if (_dt <= 1.0f / updateRateSeconds) return;
    FPS = static_cast<float>(FrameCount) / _dt;
    if (timeToResetMinMaxFps > 0) {
        // Expiry comes before the comparisons below. Zero stands for no extreme yet, so an expired
        // one is replaced by this window's rate in the same call, and listeners do not see the
        // zero unless the rate itself is zero.
        if (_timeToResetMinFpsPassed > static_cast<float>(timeToResetMinMaxFps)) {
            MinFPS = 0;
            _timeToResetMinFpsPassed = 0;
        }
        if (_timeToResetMaxFpsPassed > static_cast<float>(timeToResetMinMaxFps)) {
            MaxFPS = 0;
            _timeToResetMaxFpsPassed = 0;
        }
    }
    // Only a strictly lower rate renews the minimum and its timer. A steady rate lets the timer
    // run out, after which the same value is taken again.
    if (FPS < MinFPS || MinFPS <= 0) {
        MinFPS = FPS;
        _timeToResetMinFpsPassed = 0;
    }
    if (FPS > MaxFPS || MaxFPS <= 0) {
        MaxFPS = FPS;
        _timeToResetMaxFpsPassed = 0;
    }
    _onProfilerUpdated.Invoke();
    // Has to be saved before FrameCount is cleared, as AvgTime is infinite with no frames.
    // ReportedAvgTime falls back on this value until the next frame is counted.
    _lastWindowAvgTime = AvgTime();
    // The time past the window's end is dropped with the rest, not carried into the next window;
    // it was already part of the rate just computed.
    _dt = 0;
    FrameCount = 0;
}

float ProfilerManager::AvgTime() {
    if (FrameCount <= 0) return std::numeric_limits<float>::infinity();
    // Treats the window as 1 / updateRateSeconds long. With a rate of 2 and 30 frames counted this
    // is 1000 / (2 * 30), about 16.7 ms.
    return 1000.0f / (updateRateSeconds * static_cast<float>(FrameCount));
}

float ProfilerManager::ReportedAvgTime() {
    const float average = AvgTime();
    return std::isfinite(average) ? average : _lastWindowAvgTime;
}

TimeProfiler* ProfilerManager::Find(std::string_view profileName) {
    // The pointer returned stays valid until Finish erases the entry, since inserting other
    // profiles does not move the elements of a std::map.
    auto found = _timeProfilers.find(profileName);
    return found == _timeProfilers.end() ? nullptr : &found->second;
}

const TimeProfiler* ProfilerManager::Find(std::string_view profileName) const {
    auto found = _timeProfilers.find(profileName);
    return found == _timeProfilers.end() ? nullptr : &found->second;
}

void ProfilerManager::WarnMissing(std::string_view operation, std::string_view profileName) {
    core::LogSystem::Warning("[TimeProfiler] " + std::string(operation) + ": no profile \"" + std::string(profileName) +
                             "\"");
}

void ProfilerManager::CreateNewProfiler(std::string_view profileName, bool startNow) {
    // Replacing a profile drops its running zones without logging or reporting them.
    _timeProfilers.insert_or_assign(std::string(profileName), TimeProfiler(std::string(profileName)));
    if (startNow) StartProfiler(profileName);
}

void ProfilerManager::StartProfiler(std::string_view profileName) {
    TimeProfiler* profiler = Find(profileName);
    if (profiler == nullptr) return WarnMissing("StartProfiler", profileName);
    // For the profile LevelLoading the zone is LevelLoadingAllTime. It is an ordinary zone, so it
    // runs until Exit names it or Finish stops every zone.
    profiler->Enter(std::string(profileName) + "AllTime", TimeProfiler::MakeRecord(false));
}

void ProfilerManager::Enter(std::string_view profileName, std::string_view zone, bool detailed) {
    if (TimeProfiler* profiler = Find(profileName)) profiler->Enter(zone, TimeProfiler::MakeRecord(detailed));
}

void ProfilerManager::EnterLevel(std::string_view profileName, std::string_view zone, int level, std::string type,
                                 std::string state, bool detailed) {
    if (TimeProfiler* profiler = Find(profileName)) {
        profiler->Enter(zone, TimeProfiler::MakeLevelRecord(level, std::move(type), std::move(state), detailed));
    }
}

void ProfilerManager::Exit(std::string_view profileName, std::string_view zone) {
    if (TimeProfiler* profiler = Find(profileName)) profiler->Exit(zone);
}

void ProfilerManager::Finish(std::string_view profileName, bool report) {
    auto found = _timeProfilers.find(profileName);
    if (found == _timeProfilers.end()) return WarnMissing("Finish", profileName);
    TimeProfiler& profiler = found->second;
    // Zones that were not exited are stopped first, so their time ends here and not partway
    // through the copying and reporting below.
    profiler.StopAll();
    analytics::TimeProfilerRecords times;
    times.reserve(profiler.Records().size());
    for (const auto& [zone, record] : profiler.Records()) {
        // The cast cuts off the fraction: 12.9 ms is reported and logged as 12.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(record->StopWatch.Elapsed());
        times.emplace_back(zone, static_cast<std::int64_t>(elapsed.count()));
    }
    if (report && _analyticsSystems != nullptr) _analyticsSystems->TimeProfiler(profiler.Name(), times);
    for (const auto& [zone, milliseconds] : times) {
        core::LogSystem::Trace("[TimeProfiler][" + zone + "] " + std::to_string(milliseconds) + "ms");
    }
    // Comes last, because the profiler reference and its name live inside this entry.
    _timeProfilers.erase(found);
}

const analytics::ProfilerRecords& ProfilerManager::GetConclusion(std::string_view profileName) const {
    // Static, so that the reference returned for a missing profile outlives the call.
    static const analytics::ProfilerRecords kNone;
    const TimeProfiler* profiler = Find(profileName);
    if (profiler == nullptr) {
        WarnMissing("GetConclusion", profileName);
        return kNone;
    }
    // A reference into the live profile: later Enter and Exit calls show through it, and it
    // dangles after Finish. Copy the records to keep them longer.
    return profiler->Records();
}

int ProfilerManager::GetMemoryReserved() {
    // The resident set: the second field of /proc/self/statm, in pages.
    long long pages = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        long long size = 0;
        // The first field is read only to reach the second. If the file cannot be opened or
        // parsed, the result is 0.
        if (std::fscanf(file, "%lld %lld", &size, &pages) != 2) pages = 0;
        std::fclose(file);
    }
    // With pages of 4096 bytes, 25600 pages are 104857600 bytes, which gives 100.
    return ToMiB(pages * static_cast<long long>(sysconf(_SC_PAGESIZE)));
}

int ProfilerManager::GetMemoryAllocated() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps directly are not part of arena, so hblkhd is added to cover
    // them.
    return ToMiB(static_cast<long long>(info.arena + info.hblkhd));
}

int ProfilerManager::GetManagedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // A directly mapped block is unmapped when freed, so all of hblkhd counts as in use, next to
    // the used part of the arena.
    return ToMiB(static_cast<long long>(info.uordblks + info.hblkhd));
}

}  // namespace devtools
