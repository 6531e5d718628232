#pragma once
// The level timer's signals.

namespace level {

// Stops (IsStop) or resumes the level timer.
struct LevelTimerStopSignal {
    bool IsStop = false;
};
struct TimeoutSignal {};
struct TimeManagerInitializedSignal {};
// The remaining time fell below 30 seconds.
struct ThirtySecondTimeoutSignal {};
// The remaining time rose above 30 seconds again.
struct ThirtySecondTimeRestoreSignal {};

}  // namespace level
