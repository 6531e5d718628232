#pragma once
// One row of the progress-bar kinds table: when a kind advances, which way
// its fill runs and how it hides on a sub-level that is not shown. Every
// bar manager is the same BarSet driven by its own row; only the signals
// they listen to and the rate of each frame differ.

#include "save/enums/GameState.h"

#include <algorithm>

namespace ui {

enum class EBarAdvance {
    GameplayUnpaused,           // not paused and the game state is Gameplay
    Unpaused,                   // not paused, any game state
    UnpausedOrBoosterApplying,  // not paused, or paused while boosters are applied
};

enum class EBarFill {
    Rises,  // 1 - left / full
    Falls,  // left / full
};

// The timing of one shown bar: the full period, the seconds still to run,
// and the rate they run at (with the worker count and each extra worker's
// factor for the kinds that count workers).
struct BarTiming {
    float MaxTimeout = 0;
    float Timeout = 0;
    float Speed = 1;
    int WorkerCount = 0;
    float WorkerKoef = 1;
};

inline bool BarAdvancesNow(EBarAdvance rule, bool paused, save::GameState state) {
    switch (rule) {
        case EBarAdvance::GameplayUnpaused: return !paused && state == save::GameState::Gameplay;
        case EBarAdvance::Unpaused: return !paused;
        case EBarAdvance::UnpausedOrBoosterApplying: return !paused || state == save::GameState::BoosterApplying;
    }
    return false;
}

// A full period of 0 or less has no meaningful ratio: a rising bar shows
// full and a falling one empty, never NaN.
inline float BarFillOf(EBarFill fill, const BarTiming& timing) {
    if (!(timing.MaxTimeout > 0)) return fill == EBarFill::Rises ? 1.0f : 0.0f;
    const float ratio = timing.Timeout / timing.MaxTimeout;
    return std::clamp(fill == EBarFill::Rises ? 1.0f - ratio : ratio, 0.0f, 1.0f);
}

inline bool IsLevelEnd(save::GameState state) {
    return state == save::GameState::GameOver || state == save::GameState::Victory;
}

}  // namespace ui
