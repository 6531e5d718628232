// The tutorial window on the tutorial test level: a step's show (its
// arguments, the tap filter, the highlight and a text of two pages) with its
// close, and one frame of an open drag-and-drop step (the window's own
// check and the tweens of its arrow and spotlight; no allocation expected).

#include "bench/BenchAllocations.h"
#include "platform/tween/TweenManager.h"
#include "tests/story/tutorials/TutorialLevelFixture.h"

#include <benchmark/benchmark.h>

namespace {

using story::TutorialWindow;

struct TutorialLevel : story_test::TutorialLevelFixture {
    TutorialLevel() {
        BuildTutorialLevel({{"tut.pages", "Tap the house%then the road"}});
        home = &Home({2, 0, 0}).gameObject();
        worker = &Worker({1, 0, 0}).gameObject();
    }
    void TestBody() override {}

    void ShowAndClose() {
        Open({std::string("tut.pages"), E::TargetClick, home, A::DownRight, TutorialWindow::Callback([] {})});
        LevelWindows().Hide(*window);
    }
    void OpenDrag() { Open(Args("", E::DragAndDrop, home, A::DownRight, {std::any(worker), std::any(A::Up)})); }
    void Frame() {
        window->Update();
        platform::tween::TweenManager::Current().Update(kDefaultDt, kDefaultDt);
    }

    platform::engine::SceneObject* home = nullptr;
    platform::engine::SceneObject* worker = nullptr;
};

void BM_TutorialStepShow(benchmark::State& state) {
    TutorialLevel level;
    for (auto _ : state) level.ShowAndClose();
}
BENCHMARK(BM_TutorialStepShow)->Unit(benchmark::kMicrosecond);

void BM_TutorialOpenWindowFrame(benchmark::State& state) {
    TutorialLevel level;
    level.OpenDrag();
    level.Step(2);
    for (auto _ : state) level.Frame();
    bench_pairs::CountAllocations(state, 100, [&level] { level.Frame(); });
}
BENCHMARK(BM_TutorialOpenWindowFrame)->Unit(benchmark::kNanosecond);

}  // namespace
