#pragma once
// One named profile: its zones' records in the order the zones were first
// entered. Entering a zone again puts a fresh record in its place (the old
// time is dropped); a record runs from its Enter until Exit or Stop, on the
// engine's real time. A detailed record also keeps performance values:
// memory sampled when it starts, and when it stops the frame-rate extremes
// of ProfilerManager, their midpoint as the average, the frame time and the
// memory again.

#include "analytics/core/ProfilerRecord.h"

#include <memory>
#include <string>
#include <string_view>

namespace devtools {

class TimeProfiler {
public:
    explicit TimeProfiler(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // The record replaces the zone's own and starts.
    void Enter(std::string_view zone, std::shared_ptr<analytics::ProfilerRecord> record);
    // Stops the zone's record; false when the zone has none.
    bool Exit(std::string_view zone);
    // Stops every record (a stopped one keeps its time).
    void StopAll();

    const analytics::ProfilerRecords& Records() const { return _records; }

    // A record of that kind, not started.
    static std::shared_ptr<analytics::ProfilerRecord> MakeRecord(bool detailed);
    static std::shared_ptr<analytics::LevelProfilerRecord> MakeLevelRecord(int level, std::string type,
                                                                             std::string state, bool detailed);

private:
    static void Start(analytics::ProfilerRecord& record);
    static void Stop(analytics::ProfilerRecord& record);

    std::string _name;
    analytics::ProfilerRecords _records;
};

}  // namespace devtools
