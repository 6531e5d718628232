// The clan window's leaderboard page filling its player board: one row step
// (a row taken from the pool of the shipped row template, its fields and
// the bar's percentage filled, the board's content laid out again) on the
// page's shipped template under a 1080x1920 canvas, over boards of 51 rows
// (the rows go back to the pool between boards, untimed). The limit: under
// 150 us a step.

#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "ui/menu/clans/leader/ClanLeaderComponents.h"
#include "ui/menu/clans/rows/ClanListLayout.h"
#include "ui/menu/clans/rows/LoadingBarSettings.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using ItemType = ui::MainMenuListItem::ItemType;

// Each iteration adds one row to a board that grows from empty to 51 rows and then starts over, so
// the reported time averages over how full the board is.
void BM_ClanBoardRowStep(benchmark::State& state) {
    constexpr int kRows = 51;  // a full page of the board and the player's own row
    test_support::HostHarness harness;
    harness.host().SetScreenSize(1080, 1920);
    auto& registry = harness.host().Components();
    // Component types are registered before the first template is instantiated, since the
    // templates are built from them.
    platform::di::RegisterContextComponents(registry);
    platform::ui::RegisterComponents(registry);
    ui::RegisterWindowComponents(registry);
    ui::RegisterClanLeaderComponents(registry);

    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    canvas.AddComponent<platform::ui::RectTransform>();
    SceneObject& page =
        platform::engine::Object::Instantiate(platform::engine::Template::Load("ui/windows/clans/MainMenuLeaderView"));
    page.SetParent(&canvas, false);
    page.Find("Teams")->SetActive(false);
    page.Find("Players")->SetActive(true);
    // The paths must exist in the shipped template: what Find returns is dereferenced at once.
    auto* content = page.Find("Players/Scroll/Viewport/Content")->GetComponent<platform::ui::RectTransform>();
    ui::LoadingBarSettings bar;
    bar.Transform = page.Find("Players/LoadingBar")->GetComponent<platform::ui::RectTransform>();
    bar.Percent = page.Find("Players/LoadingBar/Percent")->GetComponent<platform::ui::Text>();

    // Declared ahead of the container, which is bound to this log instance, so the log outlives
    // it.
    core::BaseLogHandler logHandler;
    core::LogSystem log(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Warning,
                        core::ELogType::Warning, logHandler, core::LogSystem::Quiet{});
    platform::di::DiContainer container;
    // What the rows' buttons take.
    container.DeclareSignal<app::InputUIBlockedSignal>();
    container.DeclareSignal<app::InputUIUnblockedSignal>();
    container.Bind<core::LogSystem>().FromInstance(log);
    // Only five rows are ready at first. A board holds 51 at once, so the pool has to grow while
    // the first board fills; later boards reuse those rows.
    container.BindMemoryPool<ui::MainMenuListItem::Pool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuListItem"))
        .UnderTransformGroup("MainMenuRows");
    container.Build();
    auto& pool = container.Resolve<ui::MainMenuListItem::Pool>();

    // Made ahead so the loop does not time string building. Every third row has a team, 17 of the
    // 51.
    std::vector<std::string> names, teams;
    for (int i = 0; i < kRows; ++i) {
        names.push_back("Player " + std::to_string(i + 1));
        teams.push_back(i % 3 == 0 ? "Red Foxes" : std::string());
    }
    std::vector<ui::MainMenuListItem*> rows;
    // Room for a whole board, so push_back never reallocates in the timed part; clear keeps the
    // capacity.
    rows.reserve(kRows);
    // Click handlers are cleared before a row is given back, so none is carried into its next use.
    auto returnRows = [&] {
        for (ui::MainMenuListItem* row : rows) {
            row->OnItemButtonClick().Clear();
            pool.Despawn(row);
        }
        rows.clear();
        harness.Step(1);
    };
    long boards = 0;
    for (auto _ : state) {
        // Checked before adding, so a full board stays up until the next step and the loop never
        // ends on an empty one. With 120 iterations, boards are returned at the 52nd and the
        // 103rd, which leaves 18 rows and a count of 2.
        if (rows.size() == static_cast<std::size_t>(kRows)) {
            state.PauseTiming();
            returnRows();
            ++boards;
            state.ResumeTiming();
        }
        const int i = static_cast<int>(rows.size());
        ui::MainMenuListItem* row = pool.Spawn(&content->transform(), ItemType::PlayerLeaders, i + 1, i == 21);
        row->OnItemButtonClick().Clear();
        row->SetPlayerName(names[static_cast<std::size_t>(i)]);
        row->SetTeamName(teams[static_cast<std::size_t>(i)]);
        row->SetPlayerCupCount(i * 3);
        row->SetPlayerLevel(200 - i);
        rows.push_back(row);
        // Counts the rows before this one, so the bar runs from 0 of 51 to 50 of 51.
        bar.ShowPercent(i, kRows);
        ui::ClanListLayout::RefreshLayout(content);
        benchmark::DoNotOptimize(row);
    }
    // Catches rows spawned under another parent, and returned rows still left under the content.
    if (content->gameObject().childCount() != static_cast<int>(rows.size())) state.SkipWithError("the rows are not on the board");
    state.counters["boards"] = static_cast<double>(boards);
    // The last rows go back while the pool and the scene still stand.
    returnRows();
    harness.DestroyScenes();
}
BENCHMARK(BM_ClanBoardRowStep)->Unit(benchmark::kMicrosecond);

}  // namespace
