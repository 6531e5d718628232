#pragma once
// Measures the frame rate over windows of just over 0.5 s of unscaled time,
// with a running lowest and highest rate, reads the memory in use, and times
// named zones of named profiles.
//
// Frame rate: ticked by the project container each frame; after each closed
// window it raises onProfilerUpdated (listeners still see that window's
// FrameCount, so AvgTime is meaningful inside them). The readings are
// statics shared by every reader; a new manager starts them afresh. An
// extreme not renewed for timeToResetMinMaxFps seconds restarts from the
// next window's rate (0 or less keeps the extremes for the run). The tick
// allocates nothing.
//
// Profiles: CreateNewProfiler, then any number of Enter / EnterLevel / Exit
// (on a profile not in use, or Exit of a zone never entered, nothing
// happens), then Finish, which stops every zone, logs each zone's whole
// milliseconds at Trace ("[TimeProfiler][zone] 12ms"), reports them to
// analytics when asked and drops the profile. StartProfiler, Finish and
// GetConclusion on a profile not in use log a warning and do nothing
// (GetConclusion gives no records).

#include "analytics/core/ProfilerRecord.h"
#include "devtools/diagnostics/TimeProfiler.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/CallbackList.h"

#include <map>
#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}

namespace devtools {

class ProfilerManager : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;

    ProfilerManager();

    // Without analytics (a bare project context) Finish reports nothing.
    void Construct(analytics::IGameAnalyticsGroup* analyticsSystems);

    void Tick() override;
    // One frame of this many unscaled seconds.
    void Measure(float unscaledDeltaTime);

    platform::engine::CallbackList<>& onProfilerUpdated() { return _onProfilerUpdated; }

    // A new, empty profile under the name (one of that name goes, with its
    // records); started at once when asked.
    void CreateNewProfiler(std::string_view profileName, bool startNow);
    // Enters the zone profileName + "AllTime" (not detailed).
    void StartProfiler(std::string_view profileName);
    void Enter(std::string_view profileName, std::string_view zone, bool detailed);
    void EnterLevel(std::string_view profileName, std::string_view zone, int level, std::string type,
                    std::string state, bool detailed);
    void Exit(std::string_view profileName, std::string_view zone);
    void Finish(std::string_view profileName, bool report);
    // The profile's records as they are now, zones in their first-entry order.
    const analytics::ProfilerRecords& GetConclusion(std::string_view profileName) const;

    // ms per frame implied by the frames counted so far in the window;
    // infinite with none counted.
    static float AvgTime();
    // AvgTime as a record can carry it: with no frame counted yet in this
    // window, the last closed window's value (0 before the first).
    static float ReportedAvgTime();
    // Whole MiB: what the process holds in memory, what its heap obtained
    // from the system, and what of the heap is in use.
    static int GetMemoryReserved();
    static int GetMemoryAllocated();
    static int GetManagedMemory();

    static inline int FrameCount = 0;
    static inline float FPS = 0;
    static inline float MaxFPS = 0;
    static inline float MinFPS = 0;
    static inline float updateRateSeconds = 2;
    static inline int timeToResetMinMaxFps = 20;

private:
    TimeProfiler* Find(std::string_view profileName);
    const TimeProfiler* Find(std::string_view profileName) const;
    static void WarnMissing(std::string_view operation, std::string_view profileName);

    static inline float _lastWindowAvgTime = 0;

    platform::engine::CallbackList<> _onProfilerUpdated{"ProfilerManager.onProfilerUpdated"};
    float _timeToResetMaxFpsPassed = 0;
    float _timeToResetMinFpsPassed = 0;
    float _dt = 0;
    std::map<std::string, TimeProfiler, std::less<>> _timeProfilers;
    analytics::IGameAnalyticsGroup* _analyticsSystems = nullptr;
};

}  // namespace devtools
