#pragma once
// Engine-internal: what a suspended routine waits for. The awaitable writes
// the request, stamped with the moment of the suspension, when the routine
// suspends; the scheduler tests it in its passes. It sits in every routine's
// frame, which the pass reads each frame: 24 bytes.

#include <cstdint>

namespace platform::routines::detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    Seconds,          // scaled game time
    SecondsRealtime,  // unscaled time
    Predicate,        // WaitUntil / WaitWhile: `test(context)` says "ready"
    Settled,          // a promise: `*settled` turns true
};

// The host's frame and clocks while its scheduler resumes a routine.
struct Moment {
    int frame = 0;
    bool beforeEndOfFrame = false;  // in a frame, before its end-of-frame phase
    double time = 0.0;
    double unscaledTime = 0.0;
    bool* endOfFrameWanted = nullptr;  // the scheduler's: set by an end-of-frame wait
};

// Published by the scheduler around each resume (main thread only, like
// every routine); routines run only then, so a wait always finds it.
inline const Moment* g_resumeMoment = nullptr;

struct Wait {
    WaitKind kind = WaitKind::None;
    bool beforeEndOfFrame = false;
    int frame = 0;  // Time::frameCount at the suspension
    bool (*test)(void* context) = nullptr;
    // One per kind: the deadline on the wait's clock, the predicate's
    // context or the promise's flag.
    union {
        double seconds = 0.0;
        void* context;
        const bool* settled;
    };

    void Request(WaitKind what) noexcept {
        kind = what;
        const Moment& now = *g_resumeMoment;
        frame = now.frame;
        beforeEndOfFrame = now.beforeEndOfFrame;
        if (what == WaitKind::EndOfFrame) *now.endOfFrameWanted = true;
    }
    // Seconds or SecondsRealtime, counted from now.
    void RequestSeconds(WaitKind what, double after) noexcept {
        Request(what);
        seconds = after + (what == WaitKind::Seconds ? g_resumeMoment->time : g_resumeMoment->unscaledTime);
    }
};

static_assert(sizeof(Wait) == 24);

}  // namespace platform::routines::detail
