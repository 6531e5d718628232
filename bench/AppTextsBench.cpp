// Text lookups that every visible label makes, and the INI read of a level
// goal definition (done for each goal when a level loads).

#include "app/config/IniFile.h"
#include "app/text/LocalizationSystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Times text lookups in an in-memory table of two languages, and the parse of a small INI text.
// Three benchmarks share MakeLocalization and differ in what they ask for: label_1234 is in both
// assets, label_1230 in "en" alone, and the third passes an argument as well. Tables and keys are
// built before the timed loop, so the figures hold the lookup itself. The INI benchmark makes its
// object inside the loop instead.
app::LocalizationSystem MakeLocalization() {
    // Two languages of 2,000 keys each, the current one missing every tenth.
    std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(2);
    assets[0].Asset.Id = "ru";
    assets[1].Asset.Id = "en";
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "ui.windows.some_window.label_" + std::to_string(i);
        // Indexes divisible by ten go into "en" alone, so "ru" ends with 1,800 keys: 1230 is left
        // out of it, 1234 is kept. The fallback benchmark depends on this.
        if (i % 10 != 0) {
            assets[0].Asset.Keys.push_back(key);
            assets[0].Asset.Values.push_back("Текст {0} номер " + std::to_string(i));
        }
        assets[1].Asset.Keys.push_back(key);
        assets[1].Asset.Values.push_back("Text {0} number " + std::to_string(i));
    }
    return app::LocalizationSystem(core::ELanguage::EN, assets);
}

void BM_LocalizationLookup(benchmark::State& state) {
    const app::LocalizationSystem loc = MakeLocalization();
    const std::string key = "ui.windows.some_window.label_1234";
    for (auto _ : state) benchmark::DoNotOptimize(loc._(key));
}
BENCHMARK(BM_LocalizationLookup);

void BM_LocalizationLookupFallback(benchmark::State& state) {
    const app::LocalizationSystem loc = MakeLocalization();
    const std::string key = "ui.windows.some_window.label_1230";  // only in the default language
    for (auto _ : state) benchmark::DoNotOptimize(loc._(key));
}
BENCHMARK(BM_LocalizationLookupFallback);

void BM_LocalizationLookupWithArgument(benchmark::State& state) {
    const app::LocalizationSystem loc = MakeLocalization();
    const std::string key = "ui.windows.some_window.label_1234";
    const std::string args[] = {"42"};
    for (auto _ : state) benchmark::DoNotOptimize(loc._(key, args));
}
BENCHMARK(BM_LocalizationLookupWithArgument);

void BM_IniGoalDefinition(benchmark::State& state) {
    const std::string text = "[tmp]\ntype=count\nresource= wood\ncount=5\ntarget = sawmill\n";
    for (auto _ : state) {
        // A new object for each pass, so no pass loads onto the sections of the one before; its
        // construction and destruction are timed too.
        app::IniFile file;
        file.LoadText(text);
        benchmark::DoNotOptimize(file["tmp"]["count"].ToInt());
    }
}
BENCHMARK(BM_IniGoalDefinition);

}  // namespace
