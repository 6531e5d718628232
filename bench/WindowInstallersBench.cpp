// The scene window installers on the assembled game: one build of the menu
// scene's window context (the menu manager, its tabs manager and every
// window row of content/settings/MenuWindowManagerInstaller.json, each made
// from its template) and of the level scene's (the level manager and its
// window rows), each in a fresh container beside the live scene's, then
// disposed with its windows (not timed).

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/windows/installers/GameWindowManagerInstaller.h"
#include "ui/windows/installers/MenuWindowManagerInstaller.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

void Collect(SceneObject& object, std::set<SceneObject*>& into) {
    into.insert(&object);
    for (int i = 0; i < object.childCount(); ++i) Collect(object.GetChild(i), into);
}

// Disposes the context and destroys the objects it made below `root`; how many.
std::size_t Drop(std::unique_ptr<DiContainer>& context, SceneObject& root, const std::set<SceneObject*>& before,
          game_test::LevelRoad& road) {
    context->Dispose();
    context.reset();
    std::set<SceneObject*> now;
    Collect(root, now);
    std::vector<SceneObject*> made;
    for (SceneObject* object : now) {
        if (!before.contains(object) && before.contains(object->parent())) made.push_back(object);
    }
    for (SceneObject* object : made) platform::engine::Object::DestroyImmediate(object);
    road.Step(1);
    return made.size();
}

void BM_BuildMenuWindowContext(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return;
    }
    road.Step(120);
    SceneObject* menuCanvas = platform::engine::Scenes::GetActiveScene().FindObject("MenuCanvas");
    if (menuCanvas == nullptr) {
        state.SkipWithError("the menu scene has no MenuCanvas");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::set<SceneObject*> before;
        Collect(*menuCanvas, before);
        state.ResumeTiming();
        auto context = std::make_unique<DiContainer>(&road.Project());
        context->Install<ui::UISubCanvasInstaller>();
        context->Install<ui::MenuWindowManagerInstaller>(ui::MenuWindowManagerInstaller::FromAsset{});
        context->Build();
        state.PauseTiming();
        state.counters["windows"] = static_cast<double>(Drop(context, *menuCanvas, before, road));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMenuWindowContext)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_BuildLevelWindowContext(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return;
    }
    road.Step(120);
    if (!road.LoadLevel() || road.LevelContainer() == nullptr) {
        state.SkipWithError("the first level does not load");
        return;
    }
    DiContainer& level = *road.LevelContainer();
    SceneObject& gameCanvas = level.Resolve<ui::UIGameCanvas>().gameObject();
    for (auto _ : state) {
        state.PauseTiming();
        std::set<SceneObject*> before;
        Collect(gameCanvas, before);
        state.ResumeTiming();
        auto context = std::make_unique<DiContainer>(&level);
        context->Install<ui::GameWindowManagerInstaller>(ui::GameWindowManagerInstaller::FromAsset{});
        context->Build();
        state.PauseTiming();
        state.counters["windows"] = static_cast<double>(Drop(context, gameCanvas, before, road));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevelWindowContext)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
