#pragma once
// The level timer's signals; all but LevelTimerStopSignal have no fields.

namespace level {

// Stops (IsStop) or resumes the level timer.
struct LevelTimerStopSignal {
    bool IsStop = false;
};
struct GoldTimeoutSignal {};
struct GoldTimeRestoreSignal {};
// The remaining time fell below the silver threshold (30 s).
struct ThirtySecondTimeoutSignal {};
// Added time lifted it above the silver threshold again.
struct ThirtySecondTimeRestoreSignal {};
struct BronzeTimeRestoreSignal {};
// Time is up.
struct TimeoutSignal {};
struct TimeManagerInitializedSignal {};
struct AdditionalTimeAddedSignal {};

}  // namespace level
