#pragma once
// The profiler's records as the performance reports carry them. A detailed
// record has performance values; a plain one only its stopwatch. A level
// record adds the level, its type's name and the state it was measured in.

#include "core/time/Stopwatch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace analytics {

struct ProfilerPerformance {
    float AverageTime = 0.0f;
    float AverageFPS = 0.0f;
    float MinFPS = 0.0f;
    float MaxFPS = 0.0f;
    // MiB allocated and reserved by the engine, and in the managed heap.
    std::int64_t MemoryAloceted = 0;
    std::int64_t MemoryReserved = 0;
    std::int64_t MemoryManaged = 0;
};

class ProfilerRecord {
public:
    virtual ~ProfilerRecord() = default;

    bool IsDetailed = false;
    core::Stopwatch StopWatch;
    // Present only for detailed records.
    std::optional<ProfilerPerformance> Performance;
};

class LevelProfilerRecord : public ProfilerRecord {
public:
    int Level = 0;
    std::string Type;
    std::string State;
};

// Records by name, in the order they were added.
using ProfilerRecords = std::vector<std::pair<std::string, std::shared_ptr<ProfilerRecord>>>;
// A time profile's zones and their elapsed milliseconds, in order.
using TimeProfilerRecords = std::vector<std::pair<std::string, std::int64_t>>;

}  // namespace analytics
