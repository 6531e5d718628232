#pragma once
// Measures the frame rate over windows of just over 0.5 s of unscaled time,
// with a running lowest and highest rate, and reads the memory in use.
// Ticked by the project container each frame; after each closed window it
// raises onProfilerUpdated (listeners still see that window's FrameCount,
// so AvgTime is meaningful inside them). The readings are statics shared by
// every reader; a new manager starts them afresh. An extreme not renewed for
// timeToResetMinMaxFps seconds restarts from the next window's rate (0 or
// less keeps the extremes for the run). The tick allocates nothing.
// Least form: the named time profilers are not built yet.

#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/CallbackList.h"

namespace devtools {

class ProfilerManager : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;

    ProfilerManager();

    void Tick() override;
    // One frame of this many unscaled seconds.
    void Measure(float unscaledDeltaTime);

    platform::engine::CallbackList<>& onProfilerUpdated() { return _onProfilerUpdated; }

    // ms per frame implied by the frames counted so far in the window;
    // infinite with none counted.
    static float AvgTime();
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
    platform::engine::CallbackList<> _onProfilerUpdated{"ProfilerManager.onProfilerUpdated"};
    float _timeToResetMaxFpsPassed = 0;
    float _timeToResetMinFpsPassed = 0;
    float _dt = 0;
};

}  // namespace devtools
