#pragma once
// The assembled game brought to Gameplay on one level for a benchmark, as the
// end-to-end tests bring it (tests/apps/game/LevelRoad.h).

#include "tests/apps/game/LevelRoad.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bench_road {

// A fresh game in Gameplay on `level`; nullptr (and the benchmark skipped)
// when it does not get there.
inline std::unique_ptr<game_test::LevelRoad> InGameplay(benchmark::State& state, int level) {
    auto road = std::make_unique<game_test::LevelRoad>();
    if (!road->Boot()) {
        state.SkipWithError("the game does not boot");
        return nullptr;
    }
    if (!road->ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return nullptr;
    }
    // The menu scene's load may still be queued; the level must not be replaced by it.
    road->Step(120);
    road->Profile().SetCurrentLevel(level);
    if (!road->LoadLevel() || !road->StartLevel()) {
        state.SkipWithError(("level " + std::to_string(level) + " does not reach Gameplay").c_str());
        return nullptr;
    }
    return road;
}

}  // namespace bench_road
