#pragma once
// The assembled game brought to Gameplay on one level for a benchmark, as the
// end-to-end tests bring it (tests/apps/game/LevelRoad.h).

#include "tests/apps/game/LevelRoad.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bench_road {

// `road`, not booted yet, brought to Gameplay on `level`; false (and the
// benchmark skipped) when it does not get there.
inline bool ToGameplay(benchmark::State& state, game_test::LevelRoad& road, int level) {
    if (!road.Boot()) {
        state.SkipWithError("the game does not boot");
        return false;
    }
    if (!road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return false;
    }
    // The menu scene's load may still be queued; the level must not be replaced by it.
    road.Step(120);
    road.Profile().SetCurrentLevel(level);
    if (!road.LoadLevel() || !road.StartLevel()) {
        state.SkipWithError(("level " + std::to_string(level) + " does not reach Gameplay").c_str());
        return false;
    }
    return true;
}

// A fresh game in Gameplay on `level`; nullptr (and the benchmark skipped)
// when it does not get there.
inline std::unique_ptr<game_test::LevelRoad> InGameplay(benchmark::State& state, int level) {
    auto road = std::make_unique<game_test::LevelRoad>();
    if (!ToGameplay(state, *road, level)) return nullptr;
    return road;
}

}  // namespace bench_road
