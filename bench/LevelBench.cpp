// Whole levels on the assembled game, driven by the test harness as the
// end-to-end tests drive them (tests/apps/game/LevelRoad.h): one frame of
// the busy level in play, and the first level simulated to Victory as fast
// as the host runs.

#include "BenchAllocations.h"
#include "BenchLevelRoad.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WorkerHomeCheck.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/markers/TaskMarker.h"
#include "fx/effects/outline/FXOutline.h"
#include "ui/windows/managers/WindowManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

namespace {

using save::GameState;

// A fresh game at the start tap of `level`, simulation on; nullptr (and the
// benchmark skipped) when the level does not get there.
std::unique_ptr<game_test::LevelRoad> PlayLevel(benchmark::State& state, int level,
                                                devtools::GameSimulationController** simulation = nullptr) {
    auto road = bench_road::InGameplay(state, level);
    if (road == nullptr) return nullptr;
    devtools::GameSimulationController& made = road->Simulate();
    if (simulation != nullptr) *simulation = &made;
    return road;
}

// The allocations of `frames` frames of play ("allocs" per frame), and
// apart: per frame in which the harness tapped ("allocs_tap") and per frame
// in which it did not ("allocs_no_tap", over "no_tap_frames" such frames).
// Allocations that a tap causes in the frames after it count there. Their
// stacks (GAME_BENCH_ALLOC_STACKS) are filed in group 1 for tap frames, 2
// for the others.
void CountFrameAllocations(benchmark::State& state, game_test::LevelRoad& road,
                           const devtools::GameSimulationController& simulation, int frames) {
    long tapped = 0;
    long quiet = 0;
    int tapFrames = 0;
    int quietFrames = 0;
    for (int i = 0; i < frames; ++i) {
        bench_pairs::g_allocations = 0;
        bench_pairs::g_countingAllocations = true;
        road.SimulateUntilFinished(1);
        bench_pairs::g_countingAllocations = false;
        const long count = bench_pairs::g_allocations.load();
        const bool tappedNow = simulation.LastTapped() != nullptr;
        bench_pairs::FileCountedStacks(tappedNow ? 1 : 2);
        if (tappedNow) {
            tapped += count;
            ++tapFrames;
        } else {
            quiet += count;
            ++quietFrames;
        }
    }
    state.counters["allocs"] = static_cast<double>(tapped + quiet) / frames;
    state.counters["allocs_tap"] = tapFrames > 0 ? static_cast<double>(tapped) / tapFrames : 0.0;
    state.counters["allocs_no_tap"] = quietFrames > 0 ? static_cast<double>(quiet) / quietFrames : 0.0;
    state.counters["no_tap_frames"] = quietFrames;
}

// One host frame of the busy level: the simulation taps, 20 workers walk and
// work, 300 interactables tick. Measured after 15 s of play, so the crew is
// spread over the map; the frames counted for allocations follow the timed ones.
void BM_BusyLevelFrame(benchmark::State& state) {
    devtools::GameSimulationController* simulation = nullptr;
    auto road = PlayLevel(state, 2, &simulation);
    if (!road) return;
    road->SimulateUntilFinished(60 * 15);
    platform::di::DiContainer& level = *road->LevelContainer();
    int workers = 0;
    for (level::IWorker* worker : level.Resolve<level::WorkerManager>().GetAllWorkersOnAllSubLevel()) {
        if (worker->GetGameObject().activeInHierarchy()) ++workers;
    }
    state.counters["workers"] = workers;
    int interactables = 0;
    for (level::IInteractableTarget* target : level.Resolve<level::InteractableManager>().GetInteractableTargets()) {
        if (!level::IsWorkerHome(target->GetGameObject())) ++interactables;
    }
    state.counters["interactables"] = interactables;
    for (auto _ : state) road->SimulateUntilFinished(1);
    CountFrameAllocations(state, *road, *simulation, 600);
    if (road->Game().GetCurrentState() != GameState::Gameplay) state.SkipWithError("the level left Gameplay");
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The busy level made `scale` times as large by its script (homes, workers
// and objects times the scale, the grid's area with them), built into a
// scratch folder at bench time. "load_ms" is the CPU time from LevelLoading
// to PreGameplay; the frames are timed after 5 s of play (the crew spread
// out and working), the allocations counted over the frames that follow.
void BM_ScaledBusyLevel(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    test_support::TempDir folder;
    const std::filesystem::path script = test_support::ContentDir().parent_path() / "scripts" / "levels" /
                                         "make_busy_level.py";
    const std::string command = "python3 '" + script.string() + "' --scale " + std::to_string(scale) + " --out '" +
                                folder.path().string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("the level script failed");
        return;
    }
    auto road = std::make_unique<game_test::LevelRoad>();
    for (const char* file : {"level_2.json", "Level2Settings.json"}) {
        road->Write(std::filesystem::path("packs") / "levels" / file, ReadFile(folder.path() / file));
    }
    if (!road->Boot() || !road->ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return;
    }
    road->Step(120);
    road->Profile().SetCurrentLevel(2);
    const double loadStart = CpuSeconds();
    const bool loaded = road->LoadLevel();
    const double load = CpuSeconds() - loadStart;
    if (!loaded || !road->StartLevel()) {
        state.SkipWithError("the level does not reach Gameplay");
        return;
    }
    const devtools::GameSimulationController& simulation = road->Simulate();
    auto* graph = dynamic_cast<level::PathGraph*>(&road->LevelContainer()->Resolve<level::IPathGraph>());
    const std::uint64_t loadSearches = graph != nullptr ? graph->CostFieldSearches() : 0;
    const double playStart = CpuSeconds();
    road->SimulateUntilFinished(60 * 5);
    const double firstSeconds = CpuSeconds() - playStart;
    const std::uint64_t searches = graph != nullptr ? graph->CostFieldSearches() : 0;
    // The first 5 s of play: the storm of taps, the first attachment changes.
    state.counters["first_5s_ms"] = firstSeconds * 1000.0;
    state.counters["first_5s_searches"] = static_cast<double>(searches - loadSearches);
    for (auto _ : state) road->SimulateUntilFinished(1);
    if (graph != nullptr) {
        // Cost fields searched per timed frame (after attachment changes).
        const auto frames = static_cast<double>(state.iterations());
        state.counters["field_searches"] = static_cast<double>(graph->CostFieldSearches() - searches) / frames;
    }
    CountFrameAllocations(state, *road, simulation, 300);
    if (road->Game().GetCurrentState() != GameState::Gameplay) state.SkipWithError("the level left Gameplay");
    // Pools' sizes at the end (made so far, kept and out).
    state.counters["markers_made"] = road->LevelContainer()->Resolve<ui::TaskMarker::TaskMarkerPool>().NumTotal();
    state.counters["outlines_made"] = road->LevelContainer()->Resolve<fx::FXOutline::Pool>().NumTotal();
    state.counters["load_ms"] = load * 1000.0;
    state.counters["scale"] = scale;
}
BENCHMARK(BM_ScaledBusyLevel)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(300);

// The first level from the start tap to Victory at the fixed 60 Hz step.
// "speedup" is simulated seconds over wall seconds of that loop,
// "speedup_cpu" over its CPU seconds (steadier on a loaded machine).
void BM_FirstLevelToVictory(benchmark::State& state) {
    double layoutPasses = 0;
    double playedFrames = 0;
    double simulated = 0;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto road = PlayLevel(state, 0);
        if (!road) return;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        const std::uint64_t passesBefore = platform::ui::LayoutRebuilder::PassCount();
        const int frames = road->SimulateUntilFinished(60 * 600);
        cpu += CpuSeconds() - cpuStart;
        layoutPasses += static_cast<double>(platform::ui::LayoutRebuilder::PassCount() - passesBefore);
        playedFrames += frames;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * game_test::LevelRoad::kFrame;
        state.PauseTiming();
        if (road->Game().GetCurrentState() != GameState::Victory) {
            state.SkipWithError("level 0 is not won");
            return;
        }
        road.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["speedup"] = wall > 0 ? simulated / wall : 0;
    state.counters["speedup_cpu"] = cpu > 0 ? simulated / cpu : 0;
    // Layout chains laid out again per frame of play (the rest only check their inputs).
    state.counters["layout_passes_per_frame"] = playedFrames > 0 ? layoutPasses / playedFrames : 0;
}
BENCHMARK(BM_FirstLevelToVictory)->Unit(benchmark::kMillisecond)->Iterations(30);

// The first level with a worker home of n workers (n + 1 home states), from
// LevelLoading to the start tap: every worker subscribes to the level's
// signals as it is made, so the load follows the bus's cost per subscription.
void BM_LoadLevelWithManyWorkers(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<game_test::LevelRoad>();
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(road->LevelScenePath(0)));
        for (auto& object : scene["objects"]) {
            if (object["name"] != "Home") continue;
            for (auto& component : object["components"]) {
                if (component["type"] != "WorkerBuilding") continue;
                component["StartState"] = workers;
                component["MaximumState"] = workers;
            }
            object["children"] = nlohmann::json::array();
            for (int i = 0; i <= workers; ++i) {
                object["children"].push_back(
                    {{"name", "Level" + std::to_string(i)}, {"components", {{{"type", "BaseState"}}}}});
            }
        }
        road->Write("packs/levels/level_0.json", scene.dump());
        if (!road->Boot() || !road->ToMenu()) {
            state.SkipWithError("the game does not reach the menu");
            return;
        }
        road->Step(120);
        state.ResumeTiming();
        const bool loaded = road->LoadLevel(60);
        state.PauseTiming();
        if (!loaded) {
            state.SkipWithError("the level does not reach PreGameplay");
            return;
        }
        road.reset();
        state.ResumeTiming();
    }
    state.counters["workers"] = workers;
}
BENCHMARK(BM_LoadLevelWithManyWorkers)->Unit(benchmark::kMillisecond)->Arg(250)->Arg(1000)->Arg(3000)->Iterations(1);

}  // namespace
