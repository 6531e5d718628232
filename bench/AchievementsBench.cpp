// Achievements (limits: one fact counted against 200 achievements, 8 of its
// kind, 2 µs; one of a kind without achievements 100 ns with no allocation;
// the games-service handler's frame with an empty queue 100 ns with no
// allocation; the list window's first show with 200 rows 5 ms, measured as its 200 row
// spawns from the shipped template).

#include "bench/BenchAllocations.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "meta/rewards/achievements/AchievementSystem.h"
#include "meta/rewards/achievements/SocialInterfaceAchievementHandler.h"
#include "platform/log/Debug.h"
#include "platform/services/games/LocalGamesAchievementsService.h"
#include "platform/signals/SignalBus.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "save/SaveSignals.h"
#include "platform/ui/UiComponents.h"
#include "ui/hud/HudComponents.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/rewards/AchievementListItem.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "core/text/ILocalizationSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct AchievementsQuietLog final : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        benchmark::DoNotOptimize(message.data());
    }
    void LogException(const std::exception&, std::string_view) override {}
};

// The game's log at a store build's limit (trace lines dropped).
struct AchievementsLog {
    AchievementsLog()
        : scope(std::make_shared<AchievementsQuietLog>()),
          log(core::GameVersion{"1.0.0.0", core::GameVersionType::Prod}, core::ELogType::Trace, core::ELogType::Info,
              handler) {}
    platform::log::ScopedLogHandler scope;
    core::BaseLogHandler handler;
    core::LogSystem log;
};

struct AchievementsRig {
    AchievementsRig() {
        bus.DeclareSignal<meta::AchievementEventSignal>();
        bus.DeclareSignal<meta::AchievementProgressSignal>();
        bus.DeclareSignal<meta::AchievementUnlockedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        // 25 kinds with 8 achievements each; every one with saved progress.
        meta::AchievementSystemSettings settings;
        meta::AchievementSaveData saved;
        for (int kind = 0; kind < 25; ++kind) {
            for (int n = 0; n < 8; ++n) {
                meta::SingleAchievementSettings a;
                a.AchievementEventType = static_cast<meta::EAchievementEventType>(kind);
                a.Id = "achievement_" + std::to_string(kind) + "_" + std::to_string(n);
                a.GoogleId = "CgkIachievement" + std::to_string(kind * 8 + n);
                a.Count = 1000000000;
                settings.Achievements.push_back(a);
                saved.Increase(a.Id, 3);
            }
        }
        saves.profile.SetAchievementsData(saved);
        system = std::make_unique<meta::AchievementSystem>(bus, saves, settings);
        system->Initialize();
    }
    ~AchievementsRig() { system->Dispose(); }

    AchievementsLog log;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    std::unique_ptr<meta::AchievementSystem> system;
};

// The fact itself: matched, counted, announced (the record is written at the frame's late tick).
void BM_AchievementFactCounted8Of200(benchmark::State& state) {
    AchievementsRig rig;
    const meta::AchievementEventSignal fact{meta::EAchievementEventType::BoosterUsed, 1, {}};
    for (auto _ : state) rig.system->OnAchievementEventSignal(fact);
}
BENCHMARK(BM_AchievementFactCounted8Of200);

// A frame's late tick that writes the record of 200 counts after a fact (no limit; for the record).
void BM_AchievementRecordWrite200(benchmark::State& state) {
    AchievementsRig rig;
    const meta::AchievementEventSignal fact{meta::EAchievementEventType::BoosterUsed, 1, {}};
    for (auto _ : state) {
        rig.system->OnAchievementEventSignal(fact);
        rig.system->LateTick();
    }
}
BENCHMARK(BM_AchievementRecordWrite200);

void BM_AchievementFactOfAKindWithout(benchmark::State& state) {
    AchievementsRig rig;
    const meta::AchievementEventSignal fact{meta::EAchievementEventType::FacebookConnected, 1, {}};
    for (auto _ : state) rig.system->OnAchievementEventSignal(fact);
    bench_pairs::CountAllocations(state, 1000, [&] { rig.system->OnAchievementEventSignal(fact); });
}
BENCHMARK(BM_AchievementFactOfAKindWithout);

void BM_AchievementQueueIdleTick(benchmark::State& state) {
    test_support::HostHarness harness;
    AchievementsLog log;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<meta::AchievementProgressSignal>();
    platform::services::games::LocalGamesAchievementsService service;
    meta::SocialInterfaceAchievementHandler handler(saves, bus, service);
    saves.profile.SetAchievementsQueue(meta::AchievementQueue{});
    handler.Tick();
    for (auto _ : state) handler.Tick();
    bench_pairs::CountAllocations(state, 1000, [&] { handler.Tick(); });
    handler.Dispose();
}
BENCHMARK(BM_AchievementQueueIdleTick);

// The list window's first show: 200 rows made from the shipped row template
// under the content node, each set to its achievement and count.
void BM_AchievementWindowFirstShow200Rows(benchmark::State& state) {
    test_support::HostHarness harness;
    platform::ui::RegisterComponents(harness.host().Components());
    ui::RegisterHudComponents(harness.host().Components());
    ui::RegisterWindowComponents(harness.host().Components());
    const platform::engine::Template row = platform::engine::Template::Load("ui/windows/AchievementListItem");
    std::vector<meta::SingleAchievementSettings> achievements(200);
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        achievements[i].Id = "achievement_" + std::to_string(i);
        achievements[i].Count = 10;
    }
    for (auto _ : state) {
        state.PauseTiming();
        platform::engine::SceneObject* content = &platform::engine::SceneObject::Create("Content");
        auto container = std::make_unique<platform::di::DiContainer>();
        container->BindMemoryPool<ui::AchievementListItem::Pool>().FromComponentInNewPrefab(row).UnderTransform(
            [content](platform::di::DiContainer&) -> platform::engine::SceneObject* { return content; });
        container->Build();
        auto& pool = container->Resolve<ui::AchievementListItem::Pool>();
        state.ResumeTiming();
        for (std::size_t i = 0; i < achievements.size(); ++i) {
            benchmark::DoNotOptimize(pool.Spawn(&achievements[i], static_cast<int>(i)));
        }
        state.PauseTiming();
        container->Dispose();
        container.reset();
        platform::engine::Object::Destroy(content);
        harness.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AchievementWindowFirstShow200Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
