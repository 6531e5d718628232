// The clan lists' rows (limit: one member row step, a row from the pool
// filled and the list's layout rebuilt, 150 µs), on a list that already
// holds `range(0)` rows, from the shipped row template; between two steps
// the frames of the fill's 0.1 s pause pass, untimed.

#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/log/Debug.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "ui/hud/HudComponents.h"
#include "ui/menu/clans/rows/ClanListLayout.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small scrolled list in a host scene and times putting one more pooled row into it.
// ClanRowsRig owns the host, the container with the row pool and the list; its Step spawns, fills
// and lays out one row, and the bench function calls it first untimed to reach the wanted row
// count, then timed. The timed row goes back to the pool with the timer paused, so every iteration
// starts from the same number of rows.
struct ClanRowsQuietLog final : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        // Marks the text as used, so the compiler cannot drop the work of building it, while
        // nothing is written out that would disturb the timing.
        benchmark::DoNotOptimize(message.data());
    }
    void LogException(const std::exception&, std::string_view) override {}
};

// Members are destroyed in reverse order, so the harness declared first outlives the container,
// the log and the handler the log was given.
struct ClanRowsRig {
    ClanRowsRig()
        : scope(std::make_shared<ClanRowsQuietLog>()),
          log(core::GameVersion{"1.0.0.0", core::GameVersionType::Prod}, core::ELogType::Trace, core::ELogType::Info,
              handler) {
        // The component types are registered before anything is instantiated, because the
        // templates below name their components by strings such as "Canvas" and
        // "VerticalLayoutGroup".
        platform::ui::RegisterComponents(harness.host().Components());
        ui::RegisterHudComponents(harness.host().Components());
        ui::RegisterWindowComponents(harness.host().Components());
        harness.host().SetScreenSize(1080, 1920);
        // Content hangs from the top edge of the masked viewport (anchor and pivot y of 1), and
        // its fitter takes the preferred height, so the list grows downwards as rows come in, with
        // a spacing of 10 between them.
        list = &platform::engine::Object::Instantiate(platform::engine::Template::Parse(R"({"objects": [
            {"name": "List", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
             "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "RectMask2D"}],
               "children": [{"name": "Content", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                 {"type": "VerticalLayoutGroup", "spacing": 10, "childControlWidth": false, "childControlHeight": true,
                  "childForceExpandWidth": false, "childForceExpandHeight": false, "childAlignment": "UpperCenter"},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]}]})",
                                                                                         "clan list"));
        content = list->Find("Viewport/Content");
        container.DeclareSignal<app::InputUIBlockedSignal>();
        container.DeclareSignal<app::InputUIUnblockedSignal>();
        container.Bind<core::LogSystem>().FromInstance(log);
        // Five rows are made up front; a run that holds 49 rows makes the pool grow during the
        // untimed prefill.
        container.BindMemoryPool<ui::MainMenuListItem::Pool>()
            .WithInitialSize(5)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuListItem"));
        container.Build();
        pool = &container.Resolve<ui::MainMenuListItem::Pool>();
    }
    ~ClanRowsRig() {
        // The container goes before the scenes, as its pool hands out rows that live in them.
        container.Dispose();
        harness.DestroyScenes();
    }

    // The rating also drives the rest of the row: the level is seven times it, and the last spawn
    // argument is true for rating 3 alone. That row occurs only in the prefill, as the timed
    // ratings are 1 and 50.
    ui::MainMenuListItem* Step(int rating) {
        ui::MainMenuListItem* row =
            pool->Spawn(&content->transform(), ui::MainMenuListItem::ItemType::PlayerCommon, rating, rating == 3);
        row->SetPlayerName(name);
        row->SetPlayerRole(online::EClanRole::MEMBER);
        row->SetPlayerHelpCount(12);
        row->SetPlayerCupCount(345);
        row->SetPlayerLevel(rating * 7);
        // A row comes back from the pool with its earlier use behind it, so its click listeners
        // are cleared first; otherwise they would pile up with every reuse. The new listener
        // captures the rig, which must outlive the row.
        row->OnItemButtonClick().Clear();
        row->OnItemButtonClick().Add([this] { ++taps; }).Release();
        ui::ClanListLayout::RefreshLayout(content->GetComponent<platform::ui::RectTransform>());
        return row;
    }

    test_support::HostHarness harness;
    platform::log::ScopedLogHandler scope;
    core::BaseLogHandler handler;
    core::LogSystem log;
    platform::di::DiContainer container;
    ui::MainMenuListItem::Pool* pool = nullptr;
    platform::engine::SceneObject* list = nullptr;
    platform::engine::SceneObject* content = nullptr;
    std::string name = "Member of the clan";
    int taps = 0;
};

void BM_ClanMemberRowStep(benchmark::State& state) {
    ClanRowsRig rig;
    const int before = static_cast<int>(state.range(0));
    for (int i = 0; i < before; ++i) rig.Step(i + 1);
    // One frame lets work left over from the prefill run before the timer starts.
    rig.harness.Step();
    for (auto _ : state) {
        ui::MainMenuListItem* row = rig.Step(before + 1);
        benchmark::DoNotOptimize(row);
        // Taking the row out again keeps the list at its starting count; without it each iteration
        // would lay out a longer list than the last.
        state.PauseTiming();
        rig.pool->Despawn(row);
        // The fill waits 0.1 s between rows: frames pass (and ended tweens go).
        rig.harness.Step(6);
        state.ResumeTiming();
    }
}
// The timed row is the 1st or the 50th of the list, with ratings 1 and 50 and so levels 7 and 350.
BENCHMARK(BM_ClanMemberRowStep)->Arg(0)->Arg(49)->Unit(benchmark::kMicrosecond);

}  // namespace
