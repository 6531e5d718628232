// The home screen's events scroll on the assembled game's menu: one rebuild
// (the sale, then the events, then the arrows) with one sale and five
// active collect events, from pools already warm, with its allocations. The
// log limit is Info, as a production build has it: a QA build writes the
// sale button's debug lines, whose text is allocated.

#include "bench/BenchAllocations.h"

#include "meta/events/EventKinds.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/FakeEventManager.h"
#include "ui/menu/events/HSEventButton.h"
#include "ui/menu/events/HSEventsScroll.h"
#include "ui/menu/events/HSSaleButton.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct ScrollBenchSales final : meta::ISaleManager {
    void SaveSales() override {}
    std::shared_ptr<meta::SaleV2> GetActiveSale() const override { return active; }
    void Skip() override {}
    std::shared_ptr<meta::SaleV2> active;
};

std::shared_ptr<meta::IEvent> ScrollBenchEvent(int number) {
    auto event = std::make_shared<meta::EventCollectItemOnLevel>();
    event->Id = "collect_keys_bench_event_" + std::to_string(number);
    event->EventType = meta::EEventType::CollectItemOnLevel;
    event->EventState = meta::EEventState::Active;
    event->StartDate = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() - 24h);
    event->ActivateDate = event->StartDate;
    event->TimeDuration = 24h * 30;
    return event;
}

std::shared_ptr<meta::SaleV2> ScrollBenchSale() {
    auto sale = std::make_shared<meta::SaleV2>();
    sale->Name = "bench_welcome_offer_of_the_week";
    sale->Duration = 48h;
    sale->IsFirstShow = true;
    for (const char* id : {"sale_bundle_small_1", "sale_bundle_large_2"}) {
        auto product = std::make_shared<meta::SaleManager::Sale>();
        product->Id = id;
        product->IsInitialized = true;
        sale->Products.push_back(product);
    }
    return sale;
}

void BM_EventsScrollRebuildOneSaleFiveEvents(benchmark::State& state) {
    game_test::LevelRoad road;
    road.Write("settings/LogSystemInstaller.json",
               R"({"LogHandlerType": 1, "BufferedLogHandlerSetting": {"LogBufferSize": 64, "ErrorBufferSize": 32},
                   "LogLevelQA": 5, "LogLevelProd": 5})");
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return;
    }
    road.Step(240);
    auto* scroll = platform::engine::Object::FindObjectOfType<ui::HSEventsScroll>();
    if (scroll == nullptr) {
        state.SkipWithError("the menu has no events scroll");
        return;
    }
    // The menu's own entries go back first; the scroll then reads the bench's sale and events.
    scroll->Dispose();
    ScrollBenchSales sales;
    sales.active = ScrollBenchSale();
    test_support::FakeEventManager events;
    std::vector<std::shared_ptr<meta::IEvent>> current;
    for (int i = 0; i < 5; ++i) current.push_back(ScrollBenchEvent(i));
    events.SetCurrentEvents(current);
    platform::di::DiContainer& project = road.Project();
    scroll->Construct(project.Bus(), &sales, &events, project.Resolve<ui::HSSaleButton::Pool>(),
                      project.Resolve<ui::HSEventButton::Pool>());
    auto rebuild = [&] {
        scroll->HandleSales();
        scroll->HandleEvents();
        scroll->CheckScrollVisibility();
    };
    // Warm: the pools hold the buttons, each has shown its entry once.
    rebuild();
    road.Step(2);
    rebuild();
    for (auto _ : state) rebuild();
    bench_pairs::CountAllocations(state, 1000, rebuild);
    state.counters["entries"] = static_cast<double>(scroll->SaleButtons().size() + scroll->EventButtons().size());
    scroll->Dispose();
}
BENCHMARK(BM_EventsScrollRebuildOneSaleFiveEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
