// The home tab page's buttons: a play press on the assembled game's menu up
// to the briefing's show (the update check, the main-line pack check and the
// level's record; the briefing is hidden again untimed), and the challenge
// level choice over 2,000 levels in its worst case (a fifth challenge that
// no level passes: the skip's whole walk, then the range's whole scan).

#include "platform/log/Debug.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/menu/buttons/ChallengeLevelChoice.h"
#include "ui/menu/buttons/UIPlayButton.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct MenuButtonsQuietLog final : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

void BM_MenuPlayPressToBriefing(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return;
    }
    road.Step(240);
    auto& common = road.Project().Resolve<ui::WindowManager>();
    common.HideAll();
    road.Step(60);
    auto* play = platform::engine::Object::FindObjectOfType<ui::UIPlayButton>();
    if (play == nullptr) {
        state.SkipWithError("the home page has no play button");
        return;
    }
    auto& briefing = common.GetWindow<ui::BriefingWindow>();
    int frames = 0;
    for (auto _ : state) {
        play->OnPlayButton();
        for (int frame = 0; frame < 60 && !briefing.IsShowing(); ++frame) {
            road.Step(1);
            ++frames;
        }
        state.PauseTiming();
        if (!briefing.IsShowing()) {
            state.SkipWithError("the press opened no briefing");
            break;
        }
        common.Hide<ui::BriefingWindow>();
        for (int frame = 0; frame < 120 && briefing.IsShowing(); ++frame) road.Step(1);
        road.Step(30);
        state.ResumeTiming();
    }
    state.counters["frames_to_show"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MenuPlayPressToBriefing)->Unit(benchmark::kMicrosecond);

void BM_ChallengeChoiceWorstCase2000Levels(benchmark::State& state) {
    const std::vector<int> times(2005, 100);  // no level is hard enough for a fifth challenge
    const std::vector<int> tutorials{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ui::ChallengeLevelChoice choice;
    choice.StartLevel = 15;
    choice.NextLevelOffset = 7;
    choice.NextLevelSkip = 1;
    choice.MinLevel = 0;
    choice.MaxLevel = 2005;
    choice.MaxLevelOffset = 5;  // 2,000 levels in the range
    choice.TutorialLevels = &tutorials;
    choice.ChallengeLevelTime = &times;
    // The fallback's error line would be the measure, not the choice.
    platform::log::ScopedLogHandler quiet(std::make_shared<MenuButtonsQuietLog>());
    for (auto _ : state) benchmark::DoNotOptimize(choice.Choose(4));
    state.counters["levels"] = 2000;
}
BENCHMARK(BM_ChallengeChoiceWorstCase2000Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
