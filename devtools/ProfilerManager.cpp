/*
 * Counts frames and sums their unscaled time until a window closes, then derives the rate, updates
 * the extremes, tells the listeners and starts the next window. The readings are shared statics,
 * while the time sums belong to the instance. The memory readers do not depend on ticking and ask
 * the system on each call.
 */
#include "devtools/ProfilerManager.h"

#include "platform/engine/host/Time.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

namespace devtools {

namespace {

constexpr long long kMiB = 1024 * 1024;

int ToMiB(long long bytes) { return static_cast<int>(bytes / kMiB); }

}  // namespace

ProfilerManager::ProfilerManager() {
    FrameCount = 0;
    FPS = 0;
    MaxFPS = 0;
    MinFPS = 0;
    updateRateSeconds = 2;
    timeToResetMinMaxFps = 20;
}

void ProfilerManager::Tick() { Measure(platform::engine::Time::unscaledDeltaTime()); }

void ProfilerManager::Measure(float unscaledDeltaTime) {
    ++FrameCount;
    _dt += unscaledDeltaTime;
    _timeToResetMinFpsPassed += unscaledDeltaTime;
    _timeToResetMaxFpsPassed += unscaledDeltaTime;
    // At 2 the limit is 1 / 2 = 0.5 s, so the setting acts as windows per second. With frames of
    // 0.04 s, twelve make 0.48 s and the thirteenth closes the window at 0.52 s, giving 13 / 0.52
    // = 25 FPS.
    if (_dt <= 1.0f / updateRateSeconds) return;
    FPS = static_cast<float>(FrameCount) / _dt;
    if (timeToResetMinMaxFps > 0) {
        if (_timeToResetMinFpsPassed > static_cast<float>(timeToResetMinMaxFps)) {
            MinFPS = 0;
            _timeToResetMinFpsPassed = 0;
        }
        if (_timeToResetMaxFpsPassed > static_cast<float>(timeToResetMinMaxFps)) {
            MaxFPS = 0;
            _timeToResetMaxFpsPassed = 0;
        }
    }
    // Zero stands for "not set", so the first window, or the first after a reset above, supplies
    // the value whatever its rate.
    if (FPS < MinFPS || MinFPS <= 0) {
        MinFPS = FPS;
        _timeToResetMinFpsPassed = 0;
    }
    if (FPS > MaxFPS || MaxFPS <= 0) {
        MaxFPS = FPS;
        _timeToResetMaxFpsPassed = 0;
    }
    // Must come before the reset below: with FrameCount already 0, AvgTime would return infinity
    // to the listeners.
    _onProfilerUpdated.Invoke();
    _dt = 0;
    FrameCount = 0;
}

float ProfilerManager::AvgTime() {
    if (FrameCount <= 0) return std::numeric_limits<float>::infinity();
    return 1000.0f / (updateRateSeconds * static_cast<float>(FrameCount));
}

int ProfilerManager::GetMemoryReserved() {
    // The resident set: the second field of /proc/self/statm, in pages.
    long long pages = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        long long size = 0;
        // A failed parse may have stored one field only, so the result falls back to 0 pages.
        if (std::fscanf(file, "%lld %lld", &size, &pages) != 2) pages = 0;
        std::fclose(file);
    }
    return ToMiB(pages * static_cast<long long>(sysconf(_SC_PAGESIZE)));
}

int ProfilerManager::GetMemoryAllocated() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped separately by the allocator are not part of arena, so their bytes are added.
    return ToMiB(static_cast<long long>(info.arena + info.hblkhd));
}

int ProfilerManager::GetManagedMemory() {
    const struct mallinfo2 info = mallinfo2();
    return ToMiB(static_cast<long long>(info.uordblks + info.hblkhd));
}

}  // namespace devtools
