// A purchase on the local store, whole: the buy sent to the simulated app
// store, its receipt back, the backend's receipt check, the grant and the
// store told to consume it (limit 20 ms; the consume's answer is waited for
// outside the timing). The server and the signed-in backend are made once;
// each iteration buys the same coin pack again.

#include "tests/meta/store/StoreFixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_PurchaseOnTheLocalStore(benchmark::State& state) {
    store_test::StoreWorld world;
    if (!world.Open() || !world.StartRun()) {
        state.SkipWithError("the local store did not start");
        return;
    }
    for (auto _ : state) {
        const store_test::StoreWorld::Ending ending = world.Buy("coins_small");
        if (!ending.succeeded) {
            static std::string error;
            error = ending.failed ? "the purchase failed: " + std::to_string(static_cast<int>(*ending.failed))
                                  : "the purchase did not end";
            state.SkipWithError(error.c_str());
            break;
        }
        // The store's consume of it ends outside the timing: until then a
        // second buy of the pack is a duplicate.
        state.PauseTiming();
        world.FramesUntil([&world] {
            const nlohmann::json purchases = world.StorePurchases();
            return !purchases.empty() && purchases.back()["state"] == "consumed";
        });
        // Kept reports and save requests would grow over a long run.
        world.analyticsGroup.reports.clear();
        world.saves.saves.clear();
        state.ResumeTiming();
    }
    world.Close();
}
BENCHMARK(BM_PurchaseOnTheLocalStore)->Unit(benchmark::kMillisecond);

}  // namespace
