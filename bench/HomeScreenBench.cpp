// The home screen on the assembled game's menu: a visibility change of 12
// hiding items (one combined sequence; the sequence is completed and a frame
// stepped untimed), an idle menu frame (badges unchanged) with its
// allocations, and a chest window show (draw, six slots, animation set; hidden again untimed).

#include "BenchAllocations.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/menu/HomeScreen.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using platform::engine::SceneObject;

bool ToSettledMenu(game_test::LevelRoad& road, benchmark::State& state) {
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return false;
    }
    road.Step(240);
    return true;
}

void BM_HomeScreenVisibilityChange12Items(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToSettledMenu(road, state)) return;
    auto* home = platform::engine::Object::FindObjectOfType<ui::HomeScreen>();
    if (home == nullptr) {
        state.SkipWithError("the menu has no home screen");
        return;
    }
    auto& items = home->HidingUiItems();
    items.clear();
    for (int i = 0; i < 12; ++i) {
        SceneObject& object = SceneObject::Create("BenchItem" + std::to_string(i));
        object.SetParent(&home->gameObject(), false);
        ui::HidingUiItemsSettings item;
        item.RectTransform = &object.AddComponent<platform::ui::RectTransform>();
        item.CanvasGroup = &object.AddComponent<platform::ui::CanvasGroup>();
        item.AnimationType = i % 4 == 0 ? ui::UiItemAnimationType::None : ui::UiItemAnimationType::Move;
        item.Duration = 0.3f;
        item.HideDelay = 0.02f * static_cast<float>(i);
        item.ShowDelay = 0.02f * static_cast<float>(i);
        item.HideOffset = 20.0f;
        item.Direction = {i % 2 == 0 ? 1.5f : -1.5f, 0.0f};
        items.push_back(item);
    }
    home->Initialize();
    bool visible = true;
    for (auto _ : state) {
        visible = !visible;
        home->SetUIVisibility(visible, nullptr);
        state.PauseTiming();
        platform::tween::KillAll(true);
        // A frame between two changes, as in the game: the tween manager
        // drops the killed tweens in its pass, else every change would scan
        // all the ones before it.
        road.Step(1);
        state.ResumeTiming();
    }
    state.counters["items"] = 12;
}
BENCHMARK(BM_HomeScreenVisibilityChange12Items)->Unit(benchmark::kMicrosecond);

void BM_MenuIdleFrame(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToSettledMenu(road, state)) return;
    for (auto _ : state) road.Step(1);
    // The frames that allocate at all: a music track that ends or an ad
    // request of the simulated network is work of that frame, not of every one.
    int allocating = 0;
    long last = 0;
    bench_pairs::CountAllocations(state, 600, [&] {
        road.Step(1);
        const long now = bench_pairs::g_allocations.load();
        if (now != last) ++allocating;
        last = now;
    });
    state.counters["allocating_frames"] = allocating / 600.0;
}
BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_ChestWindowShow(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToSettledMenu(road, state)) return;
    auto& windows = road.Project().Resolve<ui::WindowManager>();
    ui::ChestWindow& chest = windows.GetWindow<ui::ChestWindow>();
    ui::ChestWindow::WindowParams params;
    params.WindowType = ui::ChestWindow::ChestWindowType::Challenge;
    for (auto _ : state) {
        windows.Show(chest, {params});
        state.PauseTiming();
        windows.Hide(chest);
        platform::tween::KillAll(true);
        road.Step(1);
        state.ResumeTiming();
    }
    state.counters["rewards"] = static_cast<double>(chest.Rewards().size());
}
BENCHMARK(BM_ChestWindowShow)->Unit(benchmark::kMicrosecond);

}  // namespace
