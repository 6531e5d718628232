/*
 * Runs the stopwatches of one profile's zones and fills in the performance values of detailed
 * records. Callers make a record with one of the factories and hand it to Enter, which starts it
 * and files it under the zone; Exit and StopAll both end in Stop. The records sit in a list
 * searched from the front, which keeps the zones in order. Frame-rate values come from
 * ProfilerManager's statics, so they describe the whole program and not the zone alone.
 */
#include "devtools/diagnostics/TimeProfiler.h"

#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace devtools {

namespace {

analytics::ProfilerPerformance& TimeProfilerSampleMemory(analytics::ProfilerPerformance& performance) {
    performance.MemoryAloceted = ProfilerManager::GetMemoryAllocated();
    performance.MemoryReserved = ProfilerManager::GetMemoryReserved();
    performance.MemoryManaged = ProfilerManager::GetManagedMemory();
    return performance;
}

}  // namespace

void TimeProfiler::Enter(std::string_view zone, std::shared_ptr<analytics::ProfilerRecord> record) {
    // The record must not be null. It is started before being stored, because the move below
    // empties the pointer.
    Start(*record);
    auto found = std::find_if(_records.begin(), _records.end(), [zone](const auto& entry) { return entry.first == zone; });
    if (found != _records.end()) {
        // Assigning in place keeps the zone's position in the list. Anyone still sharing the old
        // record keeps it alive, but it is no longer stopped from here.
        found->second = std::move(record);
    } else {
        _records.emplace_back(std::string(zone), std::move(record));
    }
}

bool TimeProfiler::Exit(std::string_view zone) {
    auto found = std::find_if(_records.begin(), _records.end(), [zone](const auto& entry) { return entry.first == zone; });
    if (found == _records.end()) return false;
    Stop(*found->second);
    return true;
}

void TimeProfiler::StopAll() {
    for (auto& [zone, record] : _records) Stop(*record);
}

std::shared_ptr<analytics::ProfilerRecord> TimeProfiler::MakeRecord(bool detailed) {
    auto record = std::make_shared<analytics::ProfilerRecord>();
    record->IsDetailed = detailed;
    return record;
}

std::shared_ptr<analytics::LevelProfilerRecord> TimeProfiler::MakeLevelRecord(int level, std::string type,
                                                                                std::string state, bool detailed) {
    auto record = std::make_shared<analytics::LevelProfilerRecord>();
    record->IsDetailed = detailed;
    record->Level = level;
    record->Type = std::move(type);
    record->State = std::move(state);
    return record;
}

void TimeProfiler::Start(analytics::ProfilerRecord& record) {
    // The clock is the engine's real time since startup, so a changed time scale does not alter
    // the measured time.
    record.StopWatch = core::Stopwatch(&platform::engine::Time::realtimeSinceStartupAsDouble);
    record.StopWatch.Start();
    record.Performance.reset();
    if (record.IsDetailed) {
        analytics::ProfilerPerformance performance;
        // Sampling at the start means a detailed zone that is still running already has memory
        // values when its records are read.
        record.Performance = TimeProfilerSampleMemory(performance);
    }
}

void TimeProfiler::Stop(analytics::ProfilerRecord& record) {
    // Stopped before the sampling below, so that the cost of reading the memory is not counted in
    // the zone's time.
    record.StopWatch.Stop();
    if (!record.IsDetailed) return;
    analytics::ProfilerPerformance& performance = record.Performance ? *record.Performance : record.Performance.emplace();
    // A midpoint, not a mean over frames: extremes of 30 and 60 give 45 however long each rate
    // lasted.
    performance.AverageFPS = (ProfilerManager::MinFPS + ProfilerManager::MaxFPS) * 0.5f;
    performance.MinFPS = ProfilerManager::MinFPS;
    performance.MaxFPS = ProfilerManager::MaxFPS;
    // The plain AvgTime would be infinite if the zone stopped right after a window closed.
    performance.AverageTime = ProfilerManager::ReportedAvgTime();
    TimeProfilerSampleMemory(performance);
}

}  // namespace devtools
