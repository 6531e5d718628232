#pragma once
// Engine-internal: what a suspended routine waits for. The awaitable writes
// the request when the routine suspends; the scheduler stamps it with the
// frame and time of the suspension and tests it in its passes.

#include <cstdint>
#include <exception>
#include <utility>

namespace platform::routines::detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    Seconds,          // scaled game time
    SecondsRealtime,  // unscaled time
    Predicate,        // WaitUntil / WaitWhile: `test` says "ready"
    Settled,          // a promise: `settled` turns true
};

struct Wait {
    WaitKind kind = WaitKind::None;
    bool stamped = false;
    bool beforeEndOfFrame = false;  // suspended in a frame, before its end-of-frame phase
    int frame = 0;                  // Time::frameCount at the suspension
    double seconds = 0.0;           // requested; the deadline once stamped
    bool (*test)(void* context) = nullptr;
    void* context = nullptr;
    const bool* settled = nullptr;
    std::exception_ptr error;  // thrown by `test`; rethrown inside the routine

    void Request(WaitKind what) {
        kind = what;
        stamped = false;
        error = nullptr;
    }
    // Rethrows (once) what the scheduler caught while testing this wait.
    void RethrowIfFailed() {
        if (error) std::rethrow_exception(std::exchange(error, nullptr));
    }
};

}  // namespace platform::routines::detail
