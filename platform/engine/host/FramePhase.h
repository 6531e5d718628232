#pragma once
// The fixed phases of one Host::Step, in order.

#include <string_view>

namespace platform::engine {

enum class FramePhase {
    Dispatch = 0,   // the main-thread dispatcher is drained, then handlers
    Input = 1,      // queued input is latched, then handlers
    Update = 2,     // pending Starts, then Update of behaviours, then handlers
    Routines = 3,   // handlers only (routine runner)
    Tweens = 4,     // handlers only (tween runner)
    Tick = 5,       // handlers only (containers' ticks)
    LateTick = 6,   // handlers only (containers' late ticks)
    LateUpdate = 7, // LateUpdate of behaviours, then handlers
    EndOfFrame = 8, // handlers, then deferred destroys, then pending scene-load steps
    Render = 9,     // handlers only
};

inline constexpr int kFramePhaseCount = 10;

std::string_view ToString(FramePhase phase);

}  // namespace platform::engine
