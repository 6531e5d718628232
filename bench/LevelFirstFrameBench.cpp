// The first frame of each shipped level after its scene has loaded, as a
// person sees it in the window: the level's components start, the first
// frame runs and is drawn (SDL's offscreen video driver, software drawing,
// the textures read for the first time). Each iteration is a fresh game on
// the tests' road, from the menu into the level; only that frame is timed.
// Limit: 50 ms. "load_ms" is the scene's load itself (its document read and
// its objects made and woken), which the loading window covers.

#include "platform/engine/scene/Scenes.h"
#include "platform/window/DesktopWindow.h"
#include "tests/apps/game/LevelRoad.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void BM_LevelFirstFrameAfterLoad(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double loadSeconds = 0;
    for (auto _ : state) {
        auto road = std::make_unique<game_test::LevelRoad>();
        std::unique_ptr<platform::window::DesktopWindow> window;
        road->OnHostMade([&](platform::engine::Host& host) {
            platform::window::DesktopWindowOptions options;
            options.width = 540;
            options.height = 960;
            options.textureFolder = road->Content() / "textures";
            options.fontFolder = road->Content() / "fonts";
            window = std::make_unique<platform::window::DesktopWindow>(host, std::move(options));
        });
        road->OnEachFrame([&] { return window == nullptr || window->PumpEvents(); });
        if (!road->Boot() || !road->ToMenu()) {
            state.SkipWithError("the game does not reach the menu");
            return;
        }
        // The menu scene's load may still be queued; the level must not be replaced by it.
        road->Step(120);
        road->Profile().SetCurrentLevel(level);
        road->Game().ChangeState(save::GameState::LevelLoading);
        const auto loadStart = Clock::now();
        platform::engine::Scenes::LoadSceneFromFile(road->LevelScenePath(level));
        const auto frameStart = Clock::now();
        road->Step();
        const auto frameEnd = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(frameEnd - frameStart).count());
        loadSeconds += std::chrono::duration<double>(frameStart - loadStart).count();
        if (!platform::engine::Scenes::GetSceneByName("level_" + std::to_string(level)).isLoaded()) {
            state.SkipWithError("the level scene did not load");
            return;
        }
        window.reset();
        road->OnEachFrame({});
    }
    state.counters["load_ms"] = 1000.0 * loadSeconds / static_cast<double>(state.iterations());
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_LevelFirstFrameAfterLoad)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(5);

}  // namespace
