// The content packs on the headless host against the local server: the pack
// check for a held pack (limit 1 µs), a 20 MB pack downloaded into the bundle
// cache (limit 1 s), an icon answered from the warmed cache (limit 200 ns, no
// allocation) and a cleaning over 200 cached versions (limit 20 ms).

#include "bench/BenchAllocations.h"
#include "online/packs/ResourceGuard.h"
#include "online/packs/bundles/CommonBundleProviderFromAddressable.h"
#include "online/packs/bundles/UIIconLocatorAddressable.h"
#include "tests/online/packs/PacksWorld.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <random>
#include <string>

namespace {

using packs_test::PacksRig;
namespace fs = std::filesystem;

// The suite's server and a rig on it, made once.
struct Packs {
    // The initializer reads the server's root path and base URL, so the server must already be
    // built when the rig is made.
    Packs() : rig(server.root.path(), server.server->BaseUrl()) { rig.Reset(); }
    // Keep this above the rig: members are built in declaration order and destroyed in reverse, so
    // the server exists before the rig and outlives it.
    packs_test::PacksServer server;
    PacksRig rig;
};

// A pack the collector does not find counts as not loaded, so the check can be polled from the
// first frame on.
bool Loaded(PacksRig& rig, int number) {
    auto* pack = rig.Collector().FindPack(online::EPackType::Simple, number);
    return pack != nullptr && pack->IsLoad();
}

void BM_TryLoadNextLevelPackHeld(benchmark::State& state) {
    Packs packs;
    packs.rig.Start(true);
    // The download is waited for before the loop, so the timed call meets a pack that is already
    // held.
    if (!packs.rig.FramesUntil([&] { return Loaded(packs.rig, 1); })) {
        state.SkipWithError("pack 1 did not download");
        return;
    }
    auto& collector = packs.rig.Collector();
    for (auto _ : state) {
        // The answer is checked on each pass: any state but Complete marks the run as failed,
        // since its time would be that of another path.
        const auto answer = collector.TryLoadNextLevelPack(online::EPackType::Simple);
        if (answer != online::ECheckingPackState::Complete) state.SkipWithError("the held pack was not complete");
        benchmark::DoNotOptimize(answer);
    }
    bench_pairs::CountAllocations(state, 1000, [&] { benchmark::DoNotOptimize(collector.TryLoadNextLevelPack(online::EPackType::Simple)); });
}
BENCHMARK(BM_TryLoadNextLevelPackHeld);

void BM_Download20MBPack(benchmark::State& state) {
    Packs packs;
    auto& rig = packs.rig;
    // Bytes that do not repeat, as packed art does not; in two bundles, as a
    // pack's scenes and assets are (the local server serves files up to 16 MiB).
    std::string payload(10 * 1000 * 1000, '\0');
    // The fixed seed gives the same bytes in each run, so results can be compared.
    std::mt19937_64 random(7);
    for (char& byte : payload) byte = static_cast<char>(random());
    const fs::path scenes = rig.Source("big_scenes.bytes", payload);
    // The generator runs on from where the first file left it, so the two files differ although
    // they share one buffer.
    for (char& byte : payload) byte = static_cast<char>(random());
    const fs::path assets_file = rig.Source("big_assets.bytes", payload);
    // Both bundles hang on the one key levelpack_big, which the loop asks for; their own names are
    // the cache folders the loop deletes.
    platform::assets::BuildBundles({{"levelpack_big", {"levelpack_big"},
                                     {{"levelpack_big_scenes_all", {{"scenes", scenes, "big_scenes.bytes", "text"}}},
                                      {"levelpack_big_assets_all", {{"assets", assets_file, "big_assets.bytes", "text"}}}}}},
                                   rig.Bundles());
    rig.Start(false);
    if (!rig.Ready()) {
        state.SkipWithError("the remote asset system did not start");
        return;
    }
    auto& assets = rig.container->Resolve<platform::assets::IRemoteAssetSystem>();
    for (auto _ : state) {
        state.PauseTiming();
        // Both cached copies go before each pass, with the clock stopped; a copy left over could
        // spare the next pass its download. On a folder that does not exist remove_all does
        // nothing, so the first pass needs no special case.
        fs::remove_all(rig.Cache() / "levelpack_big_scenes_all");
        fs::remove_all(rig.Cache() / "levelpack_big_assets_all");
        state.ResumeTiming();
        auto download = assets.DownloadDependenciesAsync(std::string("levelpack_big"));
        // The frames that carry the download forward are part of the timed work. The status is
        // read only once the operation is done; running out of frames ends the loop as a failure
        // too.
        if (!rig.FramesUntil([&] { return download.IsDone(); }) ||
            download.Status() != platform::assets::AsyncOperationStatus::Succeeded) {
            state.SkipWithError("the download failed");
            break;
        }
    }
    // Two files of 10,000,000 bytes make 20,000,000 bytes per pass, from which the library derives
    // the throughput.
    state.SetBytesProcessed(state.iterations() * 2 * static_cast<std::int64_t>(payload.size()));
}
// A fixed count keeps the run to 5 x 20 MB = 100 MB of downloads.
BENCHMARK(BM_Download20MBPack)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IconFromWarmedCache(benchmark::State& state) {
    Packs packs;
    auto& rig = packs.rig;
    // Set before Start, because the locator resolved right after it has to be bound in the
    // container by then.
    rig.bindMore = [](platform::di::DiContainer& c) {
        c.Bind<online::ResourceGuard>().FromNewComponentOnNewGameObject().WithGameObjectName("ResourceGuard").AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<online::CommonBundleProviderFromAddressable>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<online::UIIconLocatorAddressable>().AsSingle().NonLazy();
    };
    rig.Start(false);
    auto& icons = rig.container->Resolve<online::UIIconLocatorAddressable>();
    // Only compared with null, to see that the callback ran; the text behind it is not read.
    const std::string* answer = nullptr;
    icons.GetResourceIconAsync(level::EResourceType::Wood, [&](const std::string& sprite) { answer = &sprite; });
    // An answer alone is not enough: if the locator has no atlas, the loop would time something
    // other than the warmed cache.
    if (!rig.FramesUntil([&] { return answer != nullptr; }) || !icons.HasAtlas()) {
        state.SkipWithError("the atlas did not arrive");
        return;
    }
    std::size_t length = 0;
    // Summing the lengths gives the callback a result to keep, so the calls cannot be dropped as
    // useless.
    auto take = [&length](const std::string& sprite) { length += sprite.size(); };
    for (auto _ : state) icons.GetResourceIconAsync(level::EResourceType::Wood, take);
    benchmark::DoNotOptimize(length);
    bench_pairs::CountAllocations(state, 1000, [&] { icons.GetResourceIconAsync(level::EResourceType::Wood, take); });
}
BENCHMARK(BM_IconFromWarmedCache);

// 200 cached versions of 20 bundles besides the packs' own; the build still
// ships all but `outdated` of them, which the cleaning removes.
void BM_Cleaning200CachedVersions(benchmark::State& state) {
    // How many of the 200 versions the build no longer ships; the two runs at the end use 10 and
    // 200.
    const int outdated = static_cast<int>(state.range(0));
    Packs packs;
    auto& rig = packs.rig;
    // The number i + 1 as 64 hex digits, zeros in front; the buffer has one more byte for the
    // terminator. Version 9 gives 63 zeros and an a.
    auto hashOf = [](int i) {
        char hash[65];
        std::snprintf(hash, sizeof hash, "%064x", i + 1);
        return std::string(hash);
    };
    // Versions 0, 20, 40 up to 180 share the folder of oldpack0, told apart by their hash, so 20
    // bundles hold 10 versions each.
    auto folderOf = [&](int i) { return rig.Cache() / ("oldpack" + std::to_string(i % 20) + "_assets_all") / hashOf(i); };
    nlohmann::json hashes = nlohmann::json::object();
    // The catalog's own bundles are listed as shipped as well, so the list covers the real packs
    // and not just the made-up versions.
    for (const auto& bundle : rig.catalog.Bundles()) hashes[bundle.Name] = bundle.Hash;
    // With 10 outdated, versions 10 to 199 are listed and 0 to 9 are not. The keys do not match
    // the cache folders' names; the hash is what a listed entry and its folder have in common.
    for (int i = outdated; i < 200; ++i) hashes["shipped_" + std::to_string(i)] = hashOf(i);
    packs_test::WriteFile(rig.readOnly.path() / "bundle_hashes.json", hashes.dump());
    for (int i = 0; i < 200; ++i) packs_test::WriteFile(folderOf(i) / "level.json", "{}");
    rig.Start(true);
    if (!rig.FramesUntil([&] { return Loaded(rig, 1); })) {
        state.SkipWithError("pack 1 did not download");
        return;
    }
    auto& collector = rig.Collector();
    // The log lines are the game's; the bench keeps none of them.
    platform::log::ScopedLogHandler quiet(std::make_shared<test_support::LogRecorder>());
    for (auto _ : state) {
        state.PauseTiming();
        // Puts back what the previous cleaning removed, untimed, so that each pass has the same
        // work; on the first pass it just overwrites the files written above.
        for (int i = 0; i < outdated; ++i) packs_test::WriteFile(folderOf(i) / "level.json", "{}");
        state.ResumeTiming();
        collector.ClearOldPacks(online::EPackType::Simple, {});
        state.PauseTiming();
        if ((outdated > 0 && fs::exists(folderOf(0))) || !fs::exists(folderOf(199))) state.SkipWithError("wrong versions removed");
        // This frame runs with the clock stopped, so whatever it does is not counted as cleaning.
        rig.harness->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Cleaning200CachedVersions)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
